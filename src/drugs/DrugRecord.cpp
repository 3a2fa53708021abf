/*
 * Describes the fixed layout of one drug record and gives the path of the file that holds such
 * records. The layout has thirty-two fields, all of kind ShortString, each with its maximum
 * length.
 */
#include "drugs/DrugRecord.h"

#include "storage/ProgramFolder.h"

using namespace varnholt;

const RecordLayout& SchedaFarmacoLayout()
{
    // Built on the first call under C++ static initialisation and then shared by every caller.
    // Prezzo is held as a short string of up to 15 characters, like the text fields, not as a
    // number.
    static const RecordLayout layout(FieldKind::ShortString, {
        {QStringLiteral("Farmaco"), 50},
        {QStringLiteral("Produttore"), 50},
        {QStringLiteral("Principio"), 120},
        {QStringLiteral("Composizione"), 250},
        {QStringLiteral("Categoria"), 50},
        {QStringLiteral("TipoRic"), 50},
        {QStringLiteral("CodMin"), 30},
        {QStringLiteral("Classe"), 30},
        {QStringLiteral("NotaAifa"), 50},
        {QStringLiteral("Atc"), 20},
        {QStringLiteral("Forma"), 50},
        {QStringLiteral("Regime"), 50},
        {QStringLiteral("Durata"), 50},
        {QStringLiteral("Periodo"), 50},
        {QStringLiteral("DosaggioBam"), 50},
        {QStringLiteral("DosaggioAdu"), 50},
        {QStringLiteral("DosaggioAnz"), 50},
        {QStringLiteral("Conservazione"), 50},
        {QStringLiteral("Confezione"), 50},
        {QStringLiteral("Prezzo"), 15},
        {QStringLiteral("Indicazioni"), 250},
        {QStringLiteral("Controindicazioni"), 250},
        {QStringLiteral("Interazioni"), 250},
        {QStringLiteral("Avvertenze"), 250},
        {QStringLiteral("Annotazioni"), 250},
        {QStringLiteral("DaOrdinare"), 2},
        {QStringLiteral("File01"), 250},
        {QStringLiteral("File02"), 250},
        {QStringLiteral("File03"), 250},
        {QStringLiteral("Desc01"), 250},
        {QStringLiteral("Desc02"), 250},
        {QStringLiteral("Desc03"), 250},
    });
    return layout;
}

QString FarmaciFile()
{
    // The name is joined to ProgramFolder's result with no separator added here.
    return ProgramFolder() + QStringLiteral("Farmaci.qrv");
}
