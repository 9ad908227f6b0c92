// The JSON reader and the return description: any text either builds a return or is refused with
// HostError (never another exception); a return that is built keeps every field's rules and its
// dump reads back.
#include "description.h"
#include "fuzz_common.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        kvtax::Json j = kvtax::ParseJsonText(text, "input");
        kvtax::TaxReturn ret =
            kvtax::ReadDescription(j, kvfuzz::Config().registry, kvfuzz::Config().onNewReturn);
        for (const auto &fi : ret.Forms())
            for (const CField *f : fi->form->GetFields())
                if (!f->CheckValue().IsEmpty())
                    kvfuzz::Fail("a value read breaks its rules", f->m_strName.GetString());
        const std::string dump = kvtax::DumpReturn(ret).dump();
        kvtax::ReadDescription(kvtax::ParseJsonText(dump, "dump"), kvfuzz::Config().registry,
                               kvfuzz::Config().onNewReturn);
    } catch (const kvtax::HostError &) {
    }
    return 0;
}
