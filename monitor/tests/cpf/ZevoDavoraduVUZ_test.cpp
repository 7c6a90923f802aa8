// The CPF look-up against the stand-in of the tax authority's result page:
// the form posted, the page read by labels, the known error pages and the
// CPF commands.

#include "services/cpf/ZevoDavoraduVUZ.h"

#include <gtest/gtest.h>

#include "monitor/command/VozuCmd.h"
#include "monitor/cpf/VozuObjetoConsultaCPF.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;

const char* kCaminho = "/Servicos/CPF/ConsultaSituacao/ConsultaPublicaExibir.asp";

std::string Pagina(const std::string& nome) {
  return "<html><body><div class=\"clConteudoDados\">\n"
         "<span>No do CPF: <b>111.444.777-35</b></span><br>\n" +
         nome +
         "<span>Data de Nascimento: <b>01/01/1990</b></span><br>\n"
         "<span>Situa&ccedil;&atilde;o Cadastral: <b>REGULAR</b></span><br>\n"
         "<span>Data da Inscri&ccedil;&atilde;o: <b>02/03/2005</b></span><br>\n"
         "<span>Digito Verificador: <b>00</b></span><br>\n"
         "<span>Comprovante emitido &agrave;s: <b>10:11:12</b> do dia <b>15/03/2024</b></span><br>\n"
         "<span>C&oacute;digo de controle do comprovante: <b>ABCD.1234.EF56.7890</b></span>\n"
         "</div></body></html>\n";
}

class CPFTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    RedirecionarHostCPF(servidor_->Base());
    cpf_ = std::make_unique<TZevoDavoraduVUZ>();
    cpf_->SetIniServicos((pasta_.Caminho() / "nao-existe.ini").string());
    cpf_->LerParams();
    objeto_ = std::make_unique<TVozuObjetoConsultaCPF>(nullptr, *cpf_);
  }
  void TearDown() override { RedirecionarHostCPF(""); }
  std::string Executar(const std::string& linha) { return ExecutarComando(*objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(*objeto_, linha); }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  std::unique_ptr<TZevoDavoraduVUZ> cpf_;
  std::unique_ptr<TVozuObjetoConsultaCPF> objeto_;
};

TEST_F(CPFTeste, ConsultaPostaOFormularioELeAPagina) {
  servidor_->Responder({{"POST", kCaminho, 200, Pagina("<span>Nome: <b>JOSE  DA SILVA</b></span><br>\n"),
                         "text/html; charset=utf-8"}});
  EXPECT_EQ(Executar("CPF.Consultar(111.444.777-35, 01/01/1990, \" a&b \")"),
            "\r\n[Consulta]\r\nCodCtrlControle=ABCD.1234.EF56.7890\r\nDataInscricao=02/03/2005\r\n"
            "DigitoVerificador=00\r\nEmissao=10:11:12 do dia 15/03/2024\r\nNome=JOSE  DA SILVA\r\nSituacao=REGULAR\r\n");
  const auto p = servidor_->Pedidos().at(0);
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], kCaminho);
  EXPECT_EQ(p["cabecalhos"]["content-type"], "application/x-www-form-urlencoded");
  // The date without slashes; the captcha trimmed and encoded, so its "&" adds no field.
  EXPECT_EQ(p["corpo"], "TxtCPF=111.444.777-35&txtDataNascimento=01011990&idCheckedReCaptcha=&"
                        "txtTexto_captcha_serpro_gov_br=a%26b&Enviar=Consultar");
  EXPECT_EQ(cpf_->CPF, "111.444.777-35");
  EXPECT_TRUE(cpf_->Consulta("11144477735", "01011990", "x", true));
  EXPECT_EQ(cpf_->Nome(), "JOSE DA SILVA");
}

TEST_F(CPFTeste, NomeCivilENomeSocial) {
  servidor_->Responder({{"POST", kCaminho, 200,
                         Pagina("<span>Nome Civil: <b>MARIA SOUZA</b></span><br>\n"
                                "<span>Nome Social: <b>MARIA</b></span><br>\n"),
                         "text/html; charset=utf-8"}});
  EXPECT_TRUE(cpf_->Consulta("11144477735", "01011990", "x"));
  EXPECT_EQ(cpf_->Nome(), "MARIA SOUZA");
  EXPECT_EQ(cpf_->NomeSocial, "MARIA");
}

TEST_F(CPFTeste, PaginasDeErro) {
  struct {
    std::string pagina;
    const char* erro;
  } const casos[] = {
      {"<p>Os caracteres da imagem não foram preenchidos corretamente</p>",
       "Os caracteres da imagem não foram preenchidos corretamente."},
      {"<p>O número do CPF não é válido. Verifique se o mesmo foi digitado corretamente.</p>",
       "O número do CPF não é válido. Verifique se o mesmo foi digitado corretamente."},
      {"<p>a. No momento não podemos atender a sua solicitação. Por favor tente mais tarde.</p>",
       "Erro no site da receita federal. Tente mais tarde."},
      {"<p>Data de nascimento informada <b>01/01/1990</b> está divergente</p>",
       "Data de nascimento divergente da base da Receita Federal."},
      {"<p>Nada aqui</p>", "Não foi possível obter os dados."},
  };
  for (const auto& c : casos) {
    servidor_->Responder({{"POST", kCaminho, 200, c.pagina, "text/html; charset=utf-8"}});
    EXPECT_EQ(Erro("CPF.Consultar(11144477735,01/01/1990,abc)"), c.erro) << c.pagina;
  }
}

TEST_F(CPFTeste, VerificacoesAntesDoPedido) {
  EXPECT_EQ(Erro("CPF.Consultar"), "CPF não informado.");
  EXPECT_EQ(Erro("CPF.Consultar(11144477736,01/01/1990,x)"), "CPF 11144477736 inválido.");
  EXPECT_EQ(Erro("CPF.Consultar(11144477735)"), "Data Nascimento não informado.");
  EXPECT_EQ(Erro("CPF.Consultar(11144477735,01/01/1990)"), "Captcha não informado.");
  EXPECT_NE(Erro("CPF.ConsultarCaptcha").find("foi descontinuado"), std::string::npos);
  const std::string semPasta = (pasta_.Caminho() / "nada").string();
  EXPECT_EQ(Erro("CPF.ConsultarCaptcha(" + semPasta + ")"), "Diretorio: " + semPasta + "/ não encontrado.");
  EXPECT_NE(Erro("CPF.ConsultarCaptcha(" + pasta_.Caminho().string() + ")").find("foi descontinuado"), std::string::npos);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(CPFTeste, ArquivoDeEnderecosSubstituiOInterno) {
  EXPECT_EQ(cpf_->LerSessaoChaveIni("ENDERECOS", "post"), servidor_->Base() + kCaminho);
  const std::string ini = (pasta_.Caminho() / "servicos.ini").string();
  std::ofstream(ini) << "[OUTRA]\r\nPOST=" << servidor_->Base() << "/outro\r\n";
  cpf_->SetIniServicos(ini);
  cpf_->LerParams();
  EXPECT_EQ(cpf_->LerSessaoChaveIni("ENDERECOS", "POST"), servidor_->Base() + "/outro");
  EXPECT_EQ(cpf_->LerSessaoChaveIni("ENDERECOS", "CAPTCH"), "");
}

}  // namespace
}  // namespace vero::services
