/*
 * Plays a provider with no service behind it: a test fills the public fields, passes the object
 * where the interface is wanted, and afterwards looks at what was recorded. Code conversions are
 * generated from the shared list of pairs, and the runs only note their names and call an optional
 * hook. TProvedorABRASF builds on this class and replaces the generated conversions.
 */
#pragma once
// A provider for the tests: five settings records of its own and code
// texts that are the value's ordinal plus one ("1", "2", ...), so a test can
// tell a provider text from an enumeration's own code text.

#include <cstdlib>
#include <functional>
#include <vector>
#include <string>

#include "documents/nfse/VozuNFSeXProviderIntf.h"

namespace vero::documents::nfse::testes {

// Nothing here clears the recorded calls or the counter, so a test that reuses one object must
// reset them.
class TProvedorFalso : public IVozuNFSeXProvider {
 public:
  TConfigGeral Geral;
  TConfigWebServices WebServices;
  TConfigMsgDados MsgDados;
  TConfigAssinar Assinar;
  TConfigSchemas Schemas;
  // Versions served; every one when empty.
  std::vector<TVersaoNFSe> Versoes;
  TVersaoNFSe VersaoDefinida = TVersaoNFSe::ve100;
  // Tells a version set to ve100 from one never set, since VersaoDefinida starts at that value.
  int VezesDefinirVersao = 0;

  // The getters return the fields themselves, so a change on either side is seen by the other.
  TConfigGeral& GetConfigGeral() override { return Geral; }
  TConfigWebServices& GetConfigWebServices() override { return WebServices; }
  TConfigMsgDados& GetConfigMsgDados() override { return MsgDados; }
  TConfigAssinar& GetConfigAssinar() override { return Assinar; }
  TConfigSchemas& GetConfigSchemas() override { return Schemas; }

  bool VersaoSuportada(TVersaoNFSe v) override {
    if (Versoes.empty()) return true;
    for (TVersaoNFSe x : Versoes)
      if (x == v) return true;
    return false;
  }
  // Does not consult Versoes, and setting the same version again still counts.
  void DefinirVersao(TVersaoNFSe v) override {
    VersaoDefinida = v;
    ++VezesDefinirVersao;
  }

  // These leave their arguments untouched, and those with a result return false.
  bool GerarXml(TNFSe&, std::string&, std::string&) override { return false; }
  bool LerXml(const std::string&, TNFSe&, TtpXML&, std::string&) override { return false; }
  void GerarIni(TNFSe&, std::string&) override {}
  bool LerIni(const std::string&, TNFSe&) override { return false; }

#define VERO_PAR_FALSO(Nome, Tipo)                                                 \
  std::string Nome##ToStr(Tipo t) override { return ParaTexto(static_cast<int>(t)); } \
  Tipo StrTo##Nome(bool& Ok, const std::string& s) override { return static_cast<Tipo>(DeTexto(Ok, s)); }
// The included list expands this macro once per pair, so it must exist before the include. It is
// undefined afterwards because derived providers include the same list with another body.
#define VERO_PAR_NFSE(Nome, Tipo) VERO_PAR_FALSO(Nome, Tipo)
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
#undef VERO_PAR_FALSO
  std::string tpDedRedToStr(TtpDedRed t) override { return ParaTexto(static_cast<int>(t)); }

  // The runs called, by name, in order; AoExecutar, when set, plays the
  // web service for each.
  std::vector<std::string> Chamadas;
  // Called after the name is appended, so the hook finds its own run last in Chamadas.
  std::function<void(const std::string&)> AoExecutar;
#define VERO_RUN_FALSO(Nome)     \
  void Nome() override {         \
    Chamadas.emplace_back(#Nome); \
    if (AoExecutar) AoExecutar(#Nome); \
  }
  VERO_RUN_FALSO(GerarLote)
  VERO_RUN_FALSO(Emite)
  VERO_RUN_FALSO(ConsultaSituacao)
  VERO_RUN_FALSO(ConsultaLoteRps)
  VERO_RUN_FALSO(ConsultaNFSeporRps)
  VERO_RUN_FALSO(ConsultaNFSe)
  VERO_RUN_FALSO(ConsultaLinkNFSe)
  VERO_RUN_FALSO(CancelaNFSe)
  VERO_RUN_FALSO(SubstituiNFSe)
  VERO_RUN_FALSO(GerarToken)
  VERO_RUN_FALSO(EnviarEvento)
  VERO_RUN_FALSO(ConsultarEvento)
  VERO_RUN_FALSO(ConsultarDFe)
  VERO_RUN_FALSO(ConsultarParam)
  VERO_RUN_FALSO(ConsultarSeqRps)
  VERO_RUN_FALSO(ObterDANFSE)
#undef VERO_RUN_FALSO

 private:
  static std::string ParaTexto(int ordinal) { return std::to_string(ordinal + 1); }
  static int DeTexto(bool& Ok, const std::string& s) {
    char* fim = nullptr;
    const long n = std::strtol(s.c_str(), &fim, 10);
    // The whole text must be a number of at least 1: "3" gives ordinal 2, while "", "0" and "2x"
    // clear Ok and give 0. As 0 is also the ordinal of "1", callers must look at Ok. No upper
    // limit is checked against the enumeration.
    Ok = !s.empty() && fim != nullptr && *fim == '\0' && n >= 1;
    return Ok ? static_cast<int>(n - 1) : 0;
  }
};

}  // namespace vero::documents::nfse::testes
