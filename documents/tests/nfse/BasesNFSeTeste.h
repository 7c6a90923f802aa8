#pragma once
// Small layouts over the writer and reader bases for the tests: each says
// its own class name and changes one switch in its Configuracao, so a test
// can tell that the derived step ran.

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/tests/nfse/ProvedorFalso.h"

namespace vero::documents::nfse::testes {

class TEscritorTeste : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;
  std::string_view ClassName() const override { return "TEscritorTeste"; }
  void Configuracao() override {
    TNFSeWClass::Configuracao();
    ConfiguracaoDerivadaRodou = true;
    GerarNSRps = false;
  }
  bool ConfiguracaoDerivadaRodou = false;
};

class TLeitorTeste : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;
  std::string_view ClassName() const override { return "TLeitorTeste"; }
  void Configuracao() override {
    TNFSeRClass::Configuracao();
    ConfiguracaoDerivadaRodou = true;
  }
  bool ConfiguracaoDerivadaRodou = false;
};

}  // namespace vero::documents::nfse::testes
