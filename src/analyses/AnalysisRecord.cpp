/*
 * Describes the analysis card file and where it lives. The layout has 29 short-string fields, each
 * with its own room. It is built once, on the first call, and shared by reference. The file path
 * is taken from the program folder.
 */
#include "analyses/AnalysisRecord.h"

#include "storage/ProgramFolder.h"

using namespace varnholt;

const RecordLayout& SchedaAnalisiLayout()
{
    // The rooms add up to 4,307 bytes. The header's 4,336 is 29 more, which is one per field.
    static const RecordLayout layout(FieldKind::ShortString, {
        {QStringLiteral("Laboratorio"), 50},
        {QStringLiteral("Direttore"), 50},
        {QStringLiteral("Citta"), 50},
        {QStringLiteral("Via"), 50},
        {QStringLiteral("Tel"), 50},
        {QStringLiteral("Email"), 50},
        {QStringLiteral("Orario"), 250},
        {QStringLiteral("Ritiro"), 120},
        {QStringLiteral("Contatto"), 120},
        {QStringLiteral("Esame"), 50},
        {QStringLiteral("Valori"), 50},
        {QStringLiteral("UM"), 50},
        {QStringLiteral("Materiali"), 250},
        {QStringLiteral("Procedura"), 250},
        {QStringLiteral("Tempi"), 50},
        {QStringLiteral("Responsabile"), 50},
        {QStringLiteral("Costo"), 15},
        {QStringLiteral("Preparazione"), 250},
        {QStringLiteral("Controindicazioni"), 250},
        {QStringLiteral("Collaterali"), 250},
        {QStringLiteral("Consigli"), 250},
        {QStringLiteral("Annotazioni"), 250},
        {QStringLiteral("Mutuabile"), 2},
        {QStringLiteral("File01"), 250},
        {QStringLiteral("File02"), 250},
        {QStringLiteral("File03"), 250},
        {QStringLiteral("Desc01"), 250},
        {QStringLiteral("Desc02"), 250},
        {QStringLiteral("Desc03"), 250},
    });
    return layout;
}

QString AnalisiFile()
{
    // ProgramFolder() must end with a separator, because the file name is joined to it without
    // one.
    return ProgramFolder() + QStringLiteral("Analisi.qrv");
}
