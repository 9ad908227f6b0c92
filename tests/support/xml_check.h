// Well-formedness of an XML fragment, checked by xmllint (libxml2-utils) with the fragment wrapped
// in one root element that binds the sfd and comm prefixes; a namespace error (which xmllint
// reports but does not fail on) counts as not well-formed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline bool IsWellFormedXmlFragment(const std::string &fragment) {
    char path[] = "/tmp/kv_xml_check_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return false;
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root xmlns:sfd=\"urn:sfd\" "
                            "xmlns:comm=\"urn:comm\">\n" +
                            fragment + "</root>\n";
    const bool written = write(fd, doc.data(), doc.size()) == static_cast<ssize_t>(doc.size());
    close(fd);
    const bool ok =
        written &&
        std::system(("test -z \"$(xmllint --noout '" + std::string(path) + "' 2>&1)\"").c_str()) == 0;
    unlink(path);
    return ok;
}
