// The binding tables of the Schedule 8 pages, and the control set of a Schedule 8 page: the
// amount edits of the rows (the T1 pages' control set), the whole-number month edits and the
// headings.
#pragma once

#include "kv_federal/core/t1/t1_page_tables.h"

#include <memory>
#include <vector>

namespace sch8pages {

// A whole-number edit typed by the user (CIntFloatEdit), bound to a field by key.
struct IntEditBinding {
    UINT nID;
    const char *szField;
};
// A heading: font height and alignment (0 or 1), bold, on the view's background.
struct Heading {
    UINT nID;
    int nHeight;
    int nAlign;
};

// The controls of one page.
class CSch8PageControls {
public:
    void Build(CTaxFormView &page, const t1pages::T1PageBinding *rows, int nRows, const IntEditBinding *ints,
               int nInts, const Heading *heads, int nHeads);
    // Registers the rows and the month edits; IDs whose field is missing go to errors.
    void Bind(CTaxFormView &page, CTaxData_Form &data, std::vector<UINT> &errors) const;
    // Binds the page's own data object when it is a Form; a page on any other form binds nothing.
    template <class Form> void BindIfOn(CTaxFormView &page, std::vector<UINT> &errors) const {
        if (dynamic_cast<Form *>(page.m_pTaxData))
            Bind(page, *page.m_pTaxData, errors);
    }
    // Subclasses the headings.
    void Exchange(CDataExchange *pDX);

    t1pages::CT1PageControls m_controls;
    std::vector<std::pair<UINT, std::unique_ptr<CIntFloatEdit>>> m_ints;
    std::vector<std::pair<UINT, std::unique_ptr<CMyStatic>>> m_headings;

private:
    const t1pages::T1PageBinding *m_rows = nullptr;
    int m_nRows = 0;
    const IntEditBinding *m_intRows = nullptr;
};

extern const t1pages::T1PageBinding kSch8Tab1Bindings[];
extern const int kSch8Tab1BindingsCount;
extern const IntEditBinding kSch8Tab1IntEdits[];
extern const int kSch8Tab1IntEditsCount;
extern const Heading kSch8Tab1Headings[];
extern const int kSch8Tab1HeadingsCount;

extern const t1pages::T1PageBinding kSch8QCBindings[];
extern const int kSch8QCBindingsCount;

extern const t1pages::T1PageBinding kSch8_14Tab1Bindings[];
extern const int kSch8_14Tab1BindingsCount;
extern const IntEditBinding kSch8_14Tab1IntEdits[];
extern const int kSch8_14Tab1IntEditsCount;
extern const Heading kSch8_14Tab1Headings[];
extern const int kSch8_14Tab1HeadingsCount;

extern const t1pages::T1PageBinding kSch8_14Tab2Bindings[];
extern const int kSch8_14Tab2BindingsCount;
extern const IntEditBinding kSch8_14Tab2IntEdits[];
extern const int kSch8_14Tab2IntEditsCount;
extern const Heading kSch8_14Tab2Headings[];
extern const int kSch8_14Tab2HeadingsCount;

extern const t1pages::T1PageBinding kSch8_14Tab3Bindings[];
extern const int kSch8_14Tab3BindingsCount;
extern const Heading kSch8_14Tab3Headings[];
extern const int kSch8_14Tab3HeadingsCount;

} // namespace sch8pages
