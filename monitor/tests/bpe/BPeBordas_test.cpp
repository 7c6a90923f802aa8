// The BPE commands at their borders: printing without a linked receipt,
// a cancellation whose CNPJ is refused after the consultation and before
// any event leaves, and one whose CNPJ comes from the key.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/tests/bpe/ObjetoBPeTeste.h"
#include "testsupport/BilheteBPeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::bpe {
namespace {

// The shared road ticket issued by the certificate's taxpayer, with a
// number of its own: the stand-in keeps every key it authorised.
const std::string kBilhete = vero::testsupport::BilheteBPeIniCom(
    {{"nBP", "321"}, {"dhEmi", "{DATA}"}, {"CNPJ", vero::testsupport::cCNPJClienteSefaz}});

class BordasBPe : public ObjetoBPeTeste {
 protected:
  BordasBPe() : ObjetoBPeTeste("vero-bpe-bordas") {}
};

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<sem erro>";
}

int Quantos(const std::vector<nlohmann::json>& pedidos, const std::string& servico) {
  int n = 0;
  for (const auto& p : pedidos) n += p.value("servico", "") == servico ? 1 : 0;
  return n;
}

// A ticket built and saved from the INI; its file name and key.
std::string Criar(BordasBPe& t, std::string& chave) {
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string criado = t.Rodar("BPE.CriarBPe(\"" + std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data) + "\")");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(criado, m, std::regex("(\\d{44})-bpe\\.xml"))) << criado;
  chave = m[1];
  return criado.substr(0, criado.find("-bpe.xml") + 8);
}

TEST_F(BordasBPe, ImpressaoSemDABPELigado) {
  std::string chave;
  const std::string arquivo = Criar(*this, chave);
  const std::string evento = pasta.Write(
      "evento.xml", "<eventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><infEvento Id=\"ID110111" +
                        chave + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>06157250000116</CNPJ><chBPe>" + chave +
                        "</chBPe><dhEvento>2024-01-16T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                        "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"1.00\"><evCancBPe><descEvento>"
                        "Cancelamento</descEvento><nProt>135240000000001</nProt><xJust>Passageiro desistiu"
                        "</xJust></evCancBPe></detEvento></infEvento></eventoBPe>");
  bpe.SetDABPE(nullptr);
  for (const std::string& comando : {"BPE.ImprimirDABPE(\"" + arquivo + "\")",
                                     "BPE.ImprimirEvento(\"" + evento + "\",\"" + arquivo + "\")"}) {
    SCOPED_TRACE(comando);
    EXPECT_EQ(Erro([&] { Rodar(comando); }), "Componente DABPE não associado.");
  }
}

TEST_F(BordasBPe, CNPJDoCancelamento) {
  std::string chave;
  const std::string arquivo = Criar(*this, chave);
  ASSERT_EQ(chave.size(), 44u);
  // authorised, so that the consultation finds its protocol
  ASSERT_NE(Rodar("BPE.EnviarBPe(\"" + arquivo + "\",1,1)").find("CStat=100"), std::string::npos);
  struct Caso {
    const char* cnpj;
    const char* erro;  // nullptr: the event leaves
  };
  const Caso casos[] = {
      {"12345678000100", "CNPJ/CPF 12345678000100 inválido."},
      {"11144477734", "CNPJ/CPF 11144477734 inválido."},
      {"", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cnpj);
    servidor.Reiniciar();
    const std::string comando = "BPE.CancelarBPe(" + chave + ",Passageiro desistiu da viagem," + c.cnpj + ")";
    const std::string erro = Erro([&] { Rodar(comando); });
    const auto pedidos = servidor.Pedidos();
    if (c.erro != nullptr) {
      EXPECT_EQ(Quantos(pedidos, "bpeconsulta"), 1);
      EXPECT_EQ(erro, c.erro);
      EXPECT_EQ(Quantos(pedidos, "bperecepcaoevento"), 0);
      continue;
    }
    // the issuer's CNPJ from positions 7 to 20 of the key
    EXPECT_EQ(erro, "<sem erro>");
    ASSERT_EQ(Quantos(pedidos, "bperecepcaoevento"), 1);
    for (const auto& p : pedidos) {
      if (p.value("servico", "") != "bperecepcaoevento") continue;
      EXPECT_NE(p.value("corpo", "").find("<CNPJ>06157250000116</CNPJ>"), std::string::npos) << p.value("corpo", "");
    }
  }
}

}  // namespace
}  // namespace vero::monitor::bpe
