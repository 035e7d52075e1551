/*
 * Declares rule types that add no field and inherit the common constructor, so each is built from
 * a `rule` element just as the base is. Only their types tell them apart, and the base's virtual
 * destructor allows deletion through a base pointer.
 */
#pragma once

#include "client/rules/CCommonRulesData.hpp"

namespace client {

// The kinds whose views read only the common part and their variables.

class CNoteRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

class CBalanceRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

class CCalmRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

class CMiamRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

class CStartRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

class CAlarmClockRulesData final : public CCommonRulesData {
public:
    using CCommonRulesData::CCommonRulesData;
};

} // namespace client
