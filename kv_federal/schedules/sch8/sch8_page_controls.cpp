#include "kv_federal/schedules/sch8/sch8_page_tables.h"

namespace sch8pages {

void CSch8PageControls::Build(CTaxFormView &page, const Heading *heads, int nHeads) {
    for (int i = 0; i < nHeads; ++i)
        m_headings.emplace_back(
            heads[i].nID,
            std::make_unique<CMyStatic>(0, page.m_clrBackground, heads[i].nHeight, true, heads[i].nAlign));
}

void CSch8PageControls::Exchange(CDataExchange *pDX) {
    for (auto &[id, heading] : m_headings)
        DDX_Control(pDX, static_cast<int>(id), *heading);
}

} // namespace sch8pages
