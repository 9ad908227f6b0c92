// Helpers shared by the tests of the summary, direct-deposit and adjustment records: distinct
// values per field, value comparison, archive round trips and captured filing streams.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace forms_test {

// Gives field number i a value that differs from its default and from every other field's.
inline void SetDistinctValue(CField &f, int i) {
    switch (f.GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT:
        static_cast<CFloatField &>(f).m_dValue = 1000.25 + i;
        break;
    case FIELDKIND_INT:
        static_cast<CIntField &>(f).m_nValue = 100 + i;
        break;
    case FIELDKIND_BOOL:
        static_cast<CBoolField &>(f).m_nValue = 1;
        break;
    case FIELDKIND_STRING:
        static_cast<CStringField &>(f).m_strValue = CString("v") + std::to_string(i).c_str();
        break;
    case FIELDKIND_DATE:
        static_cast<CDateField &>(f).m_dtValue = COleDateTime(2014, 1 + i % 12, 1 + i % 28);
        break;
    }
}

inline void FillDistinct(CTaxData_Form &form) {
    int i = 0;
    for (CField *f : form.m_vFields)
        SetDistinctValue(*f, i++);
}

inline std::vector<BYTE> Store(CTaxData_Form &form, unsigned version) {
    std::vector<BYTE> buf;
    CArchive ar(&buf, CArchive::store);
    form.Serialize(version, CString(), ar);
    return buf;
}

inline void Load(CTaxData_Form &form, unsigned version, std::vector<BYTE> &buf) {
    CArchive ar(&buf, CArchive::load);
    form.Serialize(version, CString(), ar);
}

// Both filing streams captured in memory, with the counter and map of one run.
class CapturedRun {
public:
    CapturedRun() {
        m_edi = open_memstream(&m_ediBuf, &m_ediLen);
        m_xml = open_memstream(&m_xmlBuf, &m_xmlLen);
        param.pEDIFile = m_edi;
        param.pXMLFile = m_xml;
        param.pnRecordCount = &count;
        param.pFieldMap = &map;
    }
    ~CapturedRun() {
        Close();
        std::free(m_ediBuf);
        std::free(m_xmlBuf);
    }
    CapturedRun(const CapturedRun &) = delete;
    CapturedRun &operator=(const CapturedRun &) = delete;

    std::string Edi() {
        std::fflush(m_edi);
        return std::string(m_ediBuf, m_ediLen);
    }
    std::string Xml() {
        std::fflush(m_xml);
        return std::string(m_xmlBuf, m_xmlLen);
    }
    void WithoutStreams() {
        param.pEDIFile = nullptr;
        param.pXMLFile = nullptr;
    }

    NetfileGenObjParamStru param;
    int32_t count = 0;
    NetfileFieldMap map;

private:
    void Close() {
        if (m_edi)
            std::fclose(m_edi);
        if (m_xml)
            std::fclose(m_xml);
        m_edi = m_xml = nullptr;
    }
    FILE *m_edi = nullptr;
    FILE *m_xml = nullptr;
    char *m_ediBuf = nullptr;
    char *m_xmlBuf = nullptr;
    size_t m_ediLen = 0;
    size_t m_xmlLen = 0;
};

} // namespace forms_test
