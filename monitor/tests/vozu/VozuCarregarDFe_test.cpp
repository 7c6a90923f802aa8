#include "monitor/vozu/VozuCarregarDFe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/tests/vozu/FakeMonitorHost.h"

namespace vero::monitor {
namespace {

using vero::foundation::EVozuException;

// A family loader as the NF-e one works: the alternatives are the value
// inside the family's folder and the same with "-nfe.xml"; a file holds the
// document when it starts with "<NFe" or, as INI text, with "[".
class TVozuCarregarTeste : public TVozuCarregarDFe {
 public:
  TVozuCarregarTeste(std::string pasta, const std::string& valor, bool retornarFalha)
      : TVozuCarregarDFe(nullptr, retornarFalha), pasta_(std::move(pasta)) {
    Carregar(valor);
  }

  std::vector<std::string> carregados;
  std::vector<std::string> mensagensAoVerificar;

 protected:
  void CarregarDeArquivo(const std::string& arquivo) override {
    std::string conteudo = vero::foundation::CarregarArquivo(arquivo);
    if (conteudo.rfind("<NFe", 0) != 0 && conteudo.rfind("[", 0) != 0) {
      throw EVozuException("Erro ao abrir o arquivo da Nota Fiscal: " + arquivo);
    }
    carregados.push_back(arquivo);
  }
  void CarregarDeTextoXML(const std::string& xml) override {
    if (xml.find("<NFe") == std::string::npos) throw EVozuException("Erro ao carregar Nota Fiscal");
    carregados.push_back("xml:" + xml);
  }
  bool DocumentoCarregado(const std::string& valor) override {
    mensagensAoVerificar.push_back(MensagensValidacao().Text());
    if (FPathAlternativo1.empty()) FPathAlternativo1 = pasta_ + valor;
    if (FPathAlternativo2.empty()) FPathAlternativo2 = pasta_ + valor + "-nfe.xml";
    return !carregados.empty();
  }

 private:
  std::string pasta_;
};

class TVozuCarregarSemPassos : public TVozuCarregarDFe {
 public:
  TVozuCarregarSemPassos() : TVozuCarregarDFe(nullptr, true) {}
};

void Gravar(const std::string& arquivo, const std::string& conteudo) {
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << conteudo;
}

class CarregarDFe : public ::testing::Test {
 protected:

  std::string Pasta() const { return pasta.Dir().string() + "/"; }

  // The message and the exact class of the failure of a load.
  std::string Falha(const std::string& valor, bool retornarFalha = true) {
    try {
      TVozuCarregarTeste carregar(Pasta(), valor, retornarFalha);
    } catch (const std::exception& e) {
      EXPECT_EQ(typeid(e), typeid(vero::rtl::Exception)) << valor;
      return e.what();
    }
    return "(sem erro)";
  }

  vero::testsupport::TToolSandbox pasta{"vero_vozu"};
};

TEST_F(CarregarDFe, XmlTextIsLoadedDirectly) {
  const std::string xml = "<NFe><infNFe Id=\"NFe1\"/></NFe>";
  TVozuCarregarTeste carregar(Pasta(), xml, true);
  EXPECT_EQ(carregar.carregados, std::vector<std::string>{"xml:" + xml});
  // No name was checked nor derived.
  EXPECT_TRUE(carregar.mensagensAoVerificar.empty());
  EXPECT_EQ(carregar.PathAlternativo1(), "");
  EXPECT_EQ(carregar.PathAlternativo2(), "");
  EXPECT_EQ(carregar.MensagensValidacao().Count(), 0);
}

TEST_F(CarregarDFe, AFamilyErrorBecomesAPlainErrorWithItsMessage) {
  EXPECT_EQ(Falha("<CTe></CTe>"), "Erro ao carregar Nota Fiscal");
  Gravar(Pasta() + "lixo.xml", "isto nao e nota");
  EXPECT_EQ(Falha(Pasta() + "lixo.xml"), "Erro ao abrir o arquivo da Nota Fiscal: " + Pasta() + "lixo.xml");
}

TEST_F(CarregarDFe, AFileNameIsLoadedAsGiven) {
  Gravar(Pasta() + "nota.xml", "<NFe/>");
  TVozuCarregarTeste carregar(Pasta(), Pasta() + "nota.xml", true);
  EXPECT_EQ(carregar.carregados, std::vector<std::string>{Pasta() + "nota.xml"});
  // Asked twice, each time with nothing missing.
  EXPECT_EQ(carregar.mensagensAoVerificar, (std::vector<std::string>{"", ""}));
}

TEST_F(CarregarDFe, AFileOfIniTextGoesToTheFamily) {
  Gravar(Pasta() + "nota.ini", "[infNFe]\r\nversao=4.00\r\n");
  TVozuCarregarTeste carregar(Pasta(), Pasta() + "nota.ini", true);
  EXPECT_EQ(carregar.carregados, std::vector<std::string>{Pasta() + "nota.ini"});
}

TEST_F(CarregarDFe, ABareKeyIsFoundAtTheAlternatives) {
  const std::string chave = "35240112345678000195550010000000011000000010";
  const std::string naoEncontrada = "Arquivo " + chave + " nao encontrado.\r\n";

  Gravar(Pasta() + chave, "<NFe/>");
  {
    TVozuCarregarTeste carregar(Pasta(), chave, true);
    EXPECT_EQ(carregar.carregados, std::vector<std::string>{Pasta() + chave});
    EXPECT_EQ(carregar.mensagensAoVerificar, (std::vector<std::string>{naoEncontrada, naoEncontrada}));
    EXPECT_EQ(carregar.MensagensValidacao().Count(), 0);
  }

  std::filesystem::rename(Pasta() + chave, Pasta() + chave + "-nfe.xml");
  {
    TVozuCarregarTeste carregar(Pasta(), chave, true);
    EXPECT_EQ(carregar.carregados, std::vector<std::string>{Pasta() + chave + "-nfe.xml"});
    EXPECT_EQ(carregar.mensagensAoVerificar[1],
              naoEncontrada + "Arquivo " + Pasta() + chave + " nao encontrado.\r\n");
  }
}

TEST_F(CarregarDFe, ADocumentFoundNowhereListsEveryNameTried) {
  const std::string nome = "ação.xml";
  EXPECT_EQ(Falha(nome), "Arquivo " + nome + " nao encontrado.\r\n" +
                             "Arquivo " + Pasta() + nome + " nao encontrado.\r\n" +
                             "Arquivo " + Pasta() + nome + "-nfe.xml nao encontrado.\r\n");
}

TEST_F(CarregarDFe, IniTextIsNoFileName) {
  const std::string ini = "[infNFe]\r\nversao=4.00";
  EXPECT_EQ(Falha(ini), "Arquivo " + ini + " nao encontrado.\r\n" +
                            "Arquivo " + Pasta() + ini + " nao encontrado.\r\n" +
                            "Arquivo " + Pasta() + ini + "-nfe.xml nao encontrado.\r\n");
}

TEST_F(CarregarDFe, WithoutRetornarFalhaTheCommandDecides) {
  TVozuCarregarTeste carregar(Pasta(), "falta.xml", false);
  EXPECT_TRUE(carregar.carregados.empty());
  EXPECT_EQ(carregar.mensagensAoVerificar.size(), 2u);
  EXPECT_EQ(carregar.MensagensValidacao().Count(), 0);
}

TEST_F(CarregarDFe, TheBaseStepsAreNotImplemented) {
  TVozuCarregarSemPassos carregar;
  for (const char* valor : {"<NFe/>", "nota.xml"}) {
    try {
      carregar.Carregar(valor);
      ADD_FAILURE() << valor;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Metodo não Implementado") << valor;
    }
    EXPECT_EQ(carregar.MensagensValidacao().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::monitor
