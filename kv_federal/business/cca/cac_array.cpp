#include "kv_federal/business/cca/cac_array.h"

#include <utility>

void CCACArray::InitCACArray() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Row &row : m_rows)
        row = Row{};
}

void CCACArray::AddCACValue(bool bFirst, int nClass, double dAmount) {
    // Written so that a NaN amount is ignored too: it would spoil the class's total for good.
    if (!(dAmount > 0.0) || nClass <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const double dClass = static_cast<double>(nClass);
    Row *pFree = nullptr;
    Row *pMatch = nullptr;
    for (Row &row : m_rows) {
        if (row.dClass == 0.0)
            pFree = &row; // the last empty row seen
        if (row.dClass == dClass) {
            pMatch = &row;
            break;
        }
    }
    if (pMatch) {
        (bFirst ? pMatch->dFirst : pMatch->dSecond) += dAmount;
    } else if (pFree) {
        pFree->dClass = dClass;
        (bFirst ? pFree->dFirst : pFree->dSecond) = dAmount;
    }
}

void CCACArray::SortCACArray() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < ROWS - 1; ++i)
        for (int j = i + 1; j < ROWS; ++j)
            if (m_rows[i].dClass == 0.0 || (m_rows[i].dClass > m_rows[j].dClass && m_rows[j].dClass != 0.0))
                std::swap(m_rows[i], m_rows[j]);
}

CCACArray::Row CCACArray::GetRow(int index) const {
    if (index < 0 || index >= ROWS)
        return Row{};
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rows[index];
}
