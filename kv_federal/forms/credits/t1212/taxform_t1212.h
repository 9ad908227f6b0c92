// The T1212 page: the five lines of the deferred security option benefits.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T1212 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T1212)

protected:
    CTaxForm_T1212();

public:
    ~CTaxForm_T1212() override;
    void AssociateFormData() override;
    DECLARE_MESSAGE_MAP()
};
