#include "kv_federal/schedules/sch8/sch8_page_tables.h"

namespace sch8pages {

void CSch8PageControls::Build(CTaxFormView &page, const t1pages::T1PageBinding *rows, int nRows,
                              const IntEditBinding *ints, int nInts, const Heading *heads, int nHeads) {
    m_rows = rows;
    m_nRows = nRows;
    m_intRows = ints;
    m_controls.Build(rows, nRows);
    for (int i = 0; i < nInts; ++i)
        m_ints.emplace_back(ints[i].nID, std::make_unique<CIntFloatEdit>());
    for (int i = 0; i < nHeads; ++i)
        m_headings.emplace_back(heads[i].nID, std::make_unique<CMyStatic>(0, page.m_clrBackground, heads[i].nHeight,
                                                                          true, heads[i].nAlign));
}

void CSch8PageControls::Bind(CTaxFormView &page, CTaxData_Form &data, std::vector<UINT> &errors) const {
    m_controls.Bind(page, data, m_rows, m_nRows, errors);
    for (size_t i = 0; i < m_ints.size(); ++i) {
        CField *field = t1pages::FindField(data, m_intRows[i].szField);
        if (!field) {
            errors.push_back(m_ints[i].first);
            continue;
        }
        page.m_mapIDToEdit.SetAt(m_ints[i].first, m_ints[i].second.get());
        page.m_mapFieldToEdit.SetAt(field, m_ints[i].second.get());
    }
}

void CSch8PageControls::Exchange(CDataExchange *pDX) {
    for (auto &[id, heading] : m_headings)
        DDX_Control(pDX, static_cast<int>(id), *heading);
}

} // namespace sch8pages
