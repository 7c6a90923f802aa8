#pragma once
// Checks shared by the NFS-e converter tests: one row per value, written
// from the layouts' code lists, checked in both directions.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::VozuNFSeXConversao::teste {

template <typename E>
using Linhas = std::initializer_list<std::pair<E, const char*>>;

// List shape whose rows are the whole list: each value writes its code and
// reads back from it in either letter case; a blank in front, or a text of
// no row, gives the first value with ok = false.
template <typename E>
void ConfereLista(std::string (*toStr)(E), E (*strTo)(bool&, std::string_view), Linhas<E> linhas, E primeiro,
                  const char* nome) {
  SCOPED_TRACE(nome);
  for (const auto& [valor, codigo] : linhas) {
    SCOPED_TRACE(codigo);
    if (toStr) {
      EXPECT_EQ(toStr(valor), codigo);
    }
    bool ok = false;
    EXPECT_EQ(strTo(ok, codigo), valor);
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_EQ(strTo(ok, vero::rtl::LowerCase(codigo)), valor);
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_EQ(strTo(ok, vero::rtl::UpperCase(codigo)), valor);
    EXPECT_TRUE(ok);
    if (*codigo != '\0') {
      ok = true;
      EXPECT_EQ(strTo(ok, std::string(" ") + codigo), primeiro);
      EXPECT_FALSE(ok);
      ok = true;
      EXPECT_EQ(strTo(ok, std::string(codigo) + " "), primeiro);
      EXPECT_FALSE(ok);
    }
  }
  bool ok = true;
  EXPECT_EQ(strTo(ok, "\xC2\xA7?"), primeiro);
  EXPECT_FALSE(ok);
}

template <typename F>
std::string MensagemDe(F&& f) {
  try {
    f();
  } catch (const vero::foundation::EVozuException& e) {
    return e.Message();
  }
  return "(nothing raised)";
}

// Table shape: exact codes both ways; another letter case, a blank or an
// unknown text raises "Valor string inválido para <tipo>: <text>".
template <typename E>
void ConfereTabela(std::string (*toStr)(E), E (*strTo)(std::string_view), Linhas<E> linhas, const char* tipo) {
  SCOPED_TRACE(tipo);
  const std::string prefixo = std::string("Valor string inválido para ") + tipo + ": ";
  for (const auto& [valor, codigo] : linhas) {
    SCOPED_TRACE(codigo);
    if (toStr) {
      EXPECT_EQ(toStr(valor), codigo);
    }
    if (strTo) {
      EXPECT_EQ(strTo(codigo), valor);
      const std::string outraCaixa = vero::rtl::LowerCase(codigo) == codigo ? vero::rtl::UpperCase(codigo)
                                                                             : vero::rtl::LowerCase(codigo);
      if (outraCaixa != codigo) {
        EXPECT_EQ(MensagemDe([&] { strTo(outraCaixa); }), prefixo + outraCaixa);
      }
      EXPECT_EQ(MensagemDe([&] { strTo(std::string(" ") + codigo); }), prefixo + " " + codigo);
    }
  }
  if (strTo) {
    EXPECT_EQ(MensagemDe([&] { strTo("zz"); }), prefixo + "zz");
  }
}

}  // namespace vero::documents::VozuNFSeXConversao::teste
