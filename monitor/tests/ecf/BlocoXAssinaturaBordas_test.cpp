// Which element the Bloco X signing commands choose: the plain command
// looks for the Z-reduction's closing tag in any letter case, and only in
// a file; the two named commands never look.

#include <gtest/gtest.h>

#include <string>

#include "EcfGravador.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/ecf/VozuObjetoECF.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::ecf::teste {
namespace {

class AssinaturaBlocoX : public ::testing::Test {
 protected:
  std::string Rodar(const std::string& linha) {
    TVozuCmd cmd;
    cmd.SetComando(linha);
    try {
      objeto.Executar(cmd);
      return "OK: " + cmd.Resposta();
    } catch (const std::exception& e) {
      return std::string("ERRO: ") + e.what();
    }
  }

  TECFGravado ecf;
  TBlocoXFalso blocoX;
  TVozuObjetoECF objeto{nullptr, ecf, &blocoX};
  vero::testsupport::TToolSandbox pasta{"vero-ecf-blocox"};
};

TEST_F(AssinaturaBlocoX, ElementChosenForAFile) {
  struct Caso {
    const char* comando;
    const char* texto;
    const char* elemento;
  };
  for (const Caso& c : {
           Caso{"AssinarBlocoX", "<REDUCAOZ><Mensagem/></REDUCAOZ>", "ReducaoZ"},
           Caso{"AssinarBlocoX", "<reducaoz><mensagem/></reducaoz>", "ReducaoZ"},
           // No closing tag to find: the stock element.
           Caso{"AssinarBlocoX", "<ReducaoZ/>", "Estoque"},
           Caso{"AssinarBlocoX", "<Estoque><Mensagem/></Estoque>", "Estoque"},
           Caso{"AssinarBlocoXEstoque", "<ReducaoZ><Mensagem/></ReducaoZ>", "Estoque"},
           Caso{"AssinarBlocoXReducaoZ", "<Estoque><Mensagem/></Estoque>", "ReducaoZ"},
       }) {
    SCOPED_TRACE(std::string(c.comando) + " " + c.texto);
    const std::string arquivo = pasta.Write("b.xml", c.texto);
    EXPECT_EQ(Rodar(std::string("ECF.") + c.comando + "(" + arquivo + ")"), "OK: OK: " + arquivo);
    EXPECT_EQ(blocoX.Chamadas.back(), std::string("AssinarXML(") + c.elemento + "|Mensagem)");
    EXPECT_EQ(pasta.Read("b.xml"),
              std::string("<assinado elemento=\"") + c.elemento + "\">" + c.texto + "</assinado>");
  }
}

// A text given in the command is never inspected: the plain command signs
// it as a Z reduction, stock content or a name of no file included.
TEST_F(AssinaturaBlocoX, ElementChosenForAText) {
  const std::string semArquivo = pasta.Path("nao-existe.xml");
  struct Caso {
    const char* comando;
    std::string texto;
    const char* elemento;
  };
  for (const Caso& c : {Caso{"AssinarBlocoX", "<Estoque></Estoque>", "ReducaoZ"},
                        Caso{"AssinarBlocoX", semArquivo, "ReducaoZ"},
                        Caso{"AssinarBlocoXReducaoZ", "<Estoque></Estoque>", "ReducaoZ"},
                        Caso{"AssinarBlocoXEstoque", "<ReducaoZ></ReducaoZ>", "Estoque"}}) {
    SCOPED_TRACE(std::string(c.comando) + " " + c.texto);
    EXPECT_EQ(Rodar(std::string("ECF.") + c.comando + "(" + c.texto + ")"),
              std::string("OK: <assinado elemento=\"") + c.elemento + "\">" + c.texto + "</assinado>");
  }
}

}  // namespace
}  // namespace vero::monitor::ecf::teste
