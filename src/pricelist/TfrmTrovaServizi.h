#pragma once
// The price-list lookup: ten filters over "Magazzino.qrv", one sorted line per item, and the pick
// that loads the item into the price-list card ("servizi") or writes its article code, description
// and price into one article line of the estimate ("pre_art_NN") or invoice ("fat_art_NN") window.
#include "framework/ListWindow.h"

TListDef ServiziLookupDef();
// Writes an item into the window and line the tag names; any other tag writes nothing.
void PickArticolo(const varnholt::Record& record, qint64 position, const QString& tag);
// The whole record into the price-list card frmServizi, as its own record load does.
void LoadPriceListCard(const varnholt::Record& record, qint64 position);
// The document window and line of an article tag: "pre_art_07" gives frmPreventivi and "07";
// false for any other text.
bool ArticleLineTarget(const QString& tag, QString& window, QString& line);

class TfrmTrovaServizi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};

extern TfrmTrovaServizi* frmTrovaServizi;
