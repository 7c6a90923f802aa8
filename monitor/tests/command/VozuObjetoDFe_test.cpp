#include "monitor/command/VozuObjetoDFe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vero::monitor {
namespace {

// Calls every routine once with distinct arguments.
void ChamarTodos(const TVozuObjetoDFe& obj) {
  obj.DoAntesDeImprimir(true);
  obj.DoConfiguraDABPe(false, "bpe");
  obj.DoConfiguraDANFSe(true, "nfse");
  obj.DoDepoisDeImprimir();
  obj.DoConfiguraDANFe(true, "nfe");
  obj.DoValidarIntegrador("chave");
  obj.DoConfiguraDACTe(false, "cte");
  obj.DoConfiguraExtratoSAT("sat", true);
}

TEST(TVozuObjetoDFe, GanchosNaoAtribuidosSaoPulados) {
  TVozuObjetoDFe obj(nullptr);
  EXPECT_NO_THROW(ChamarTodos(obj));
  EXPECT_EQ(obj.DoTextoAdicionalResposta(), "");
  EXPECT_EQ(obj.DoSubstituirVariaveis("Nota [ChaveNFe]"), "Nota [ChaveNFe]");
}

TEST(TVozuObjetoDFe, CadaRotinaChamaSeuGanchoComOsArgumentos) {
  TVozuObjetoDFe obj(nullptr);
  std::vector<std::string> log;
  auto b = [](bool v) { return std::string(v ? "T" : "F"); };
  obj.OnAntesDeImprimir = [&](bool preview) { log.push_back("antes " + b(preview)); };
  obj.OnConfiguraDABPe = [&](bool pdf, const std::string& t) { log.push_back("dabpe " + b(pdf) + t); };
  obj.OnConfiguraDANFSe = [&](bool pdf, const std::string& t) { log.push_back("danfse " + b(pdf) + t); };
  obj.OnDepoisDeImprimir = [&] { log.push_back("depois"); };
  obj.OnConfiguraDANFe = [&](bool pdf, const std::string& t) { log.push_back("danfe " + b(pdf) + t); };
  obj.OnValidarIntegrador = [&](const std::string& t) { log.push_back("integrador " + t); };
  obj.OnConfiguraDACTe = [&](bool pdf, const std::string& t) { log.push_back("dacte " + b(pdf) + t); };
  obj.OnConfiguraExtratoSAT = [&](const std::string& t, bool pdf) { log.push_back("sat " + t + b(pdf)); };
  obj.OnTextoAdicionalResposta = [](std::string& texto) { texto += "|adicional"; };
  obj.OnSubstituirVariaveis = [](const std::string& texto) { return texto + " trocado"; };

  ChamarTodos(obj);
  EXPECT_EQ(log, (std::vector<std::string>{"antes T", "dabpe Fbpe", "danfse Tnfse", "depois", "danfe Tnfe",
                                           "integrador chave", "dacte Fcte", "sat satT"}));
  EXPECT_EQ(obj.DoTextoAdicionalResposta(), "|adicional");
  EXPECT_EQ(obj.DoSubstituirVariaveis("[EmitNome]"), "[EmitNome] trocado");
}

}  // namespace
}  // namespace vero::monitor
