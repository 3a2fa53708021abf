#pragma once
// The register windows that a year window opens: estimates, invoices, medical reports and
// prescriptions. The year window writes the year file's path into lblFile, the year into lblAnno and
// a caption naming the year; "Nuovo" parks the numbering settings in lblInizio and lblSolare.
// Closing a register returns to the main menu, not to its year window.
// The field helpers below serve the other card windows too.
#include <initializer_list>

#include "framework/Form.h"

class QFormLayout;

// One named line edit of a window's field form: its objectName and the caption in front of it (UTF-8).
struct EditRow {
    const char* name;
    const char* caption;
};

// Adds one line edit per row to form, in order, each a child of parent.
void AddEditRows(QFormLayout* form, QWidget* parent, std::initializer_list<EditRow> rows);

// The hidden labels lblFile01..03 and lblDesc01..03 of a card: paths and descriptions of up to
// three attached files, stored with the card by its save.
void AddAttachmentLabels(QWidget* parent);

class TRegisterWindow : public TForm {
    Q_OBJECT
public:
    // caption: the caption shown until the year window gives the one naming the year.
    TRegisterWindow(const QString& className, const QString& caption, QWidget* owner = nullptr);

protected:
    void FormClose() override;

    // Estimates and invoices: the customer block that the patient lookup fills (the province as a
    // combo edit offering the province codes) and memVeicolo, the first additional field.
    void AddCustomerBlock();
    // Medical reports and prescriptions: the patient block that the patient lookup fills, ending
    // with the window's own last field, and the paths and descriptions of up to three attached files.
    void AddPatientBlock(const EditRow& last);

private:
    QFormLayout* m_fields = nullptr;
};
