// Shared set-up of the window, page and dialog tests: the test program's own module on the
// chain, a scripted host interface, and a clean queue and recalculation hook per test.
#pragma once

#include "afx/afxwin.h"
#include "kv_control/hostui.h"
#include "kv_control/taxformview.h"

#include <gtest/gtest.h>
#include <memory>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxClearUnansweredCalls();
        AfxClearPostedMessages();
        ASSERT_TRUE(AfxInitExtensionModule(m_module, &m_module));
        ASSERT_NE(AfxNewDynLinkLibrary(m_module, FALSE), nullptr);
        m_ui = std::make_unique<CScriptedHostUI>();
    }
    void TearDown() override {
        m_ui.reset();
        SetTaxFormRecalcHandler(nullptr);
        kv_control_pMainWnd = nullptr;
        AfxClearPostedMessages();
        AfxClearUnansweredCalls();
        AfxTermExtensionModule(m_module);
    }
    AFX_EXTENSION_MODULE m_module;
    std::unique_ptr<CScriptedHostUI> m_ui;
};
