// Captures the two filing streams of one writer run in memory, with its counter and map.
#pragma once

#include "kv_federal/core/netfile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

struct NetfileCapture {
    char *ediBuf = nullptr;
    size_t ediLen = 0;
    char *xmlBuf = nullptr;
    size_t xmlLen = 0;
    int32_t count = 0;
    NetfileFieldMap map;
    NetfileGenObjParamStru param;

    explicit NetfileCapture(bool withStreams = true) {
        if (withStreams) {
            param.pEDIFile = open_memstream(&ediBuf, &ediLen);
            param.pXMLFile = open_memstream(&xmlBuf, &xmlLen);
        }
        param.pnRecordCount = &count;
        param.pFieldMap = &map;
    }
    NetfileCapture(const NetfileCapture &) = delete;
    NetfileCapture &operator=(const NetfileCapture &) = delete;
    ~NetfileCapture() {
        CloseStreams();
        std::free(ediBuf);
        std::free(xmlBuf);
    }
    // Runs the writer without streams from here on: only the counter and the map are kept.
    void WithoutStreams() { CloseStreams(); }
    // The bytes so far, those a writer still open on the block holds included.
    std::string Edi() {
        param.FlushStreams();
        if (param.pEDIFile)
            std::fflush(param.pEDIFile);
        return ediBuf ? std::string(ediBuf, ediLen) : std::string();
    }
    std::string Xml() {
        param.FlushStreams();
        if (param.pXMLFile)
            std::fflush(param.pXMLFile);
        return xmlBuf ? std::string(xmlBuf, xmlLen) : std::string();
    }

private:
    void CloseStreams() {
        param.FlushStreams();
        if (param.pEDIFile)
            std::fclose(param.pEDIFile);
        if (param.pXMLFile)
            std::fclose(param.pXMLFile);
        param.pEDIFile = nullptr;
        param.pXMLFile = nullptr;
    }
};

// The XML return line of one filed line.
inline std::string NetfileXmlLine(const std::string &code, const std::string &value) {
    return "<comm:ReturnLine>\n<comm:FieldCode>" + code + "</comm:FieldCode>\n<comm:FieldValue>" + value +
           "</comm:FieldValue>\n</comm:ReturnLine>\n";
}
