// The SAT family's CF-e commands over TCP, on the real program with the SAT
// set to the fake library, which signs what it emits; xmlsec1 judges the
// signed documents the program saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "SATCaixaPreta.h"
#include "foundation/text/VozuBase64.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/";

// A sale with neither identification nor issuer: those come from the
// configuration.
const char* kVendaIni =
    "[Produto001]\r\ncProd=7894321722016\r\nxProd=TODDYNHO 200 ML\r\nCFOP=5102\r\nuCom=UN\r\n"
    "Quantidade=2\r\nValorUnitario=1.5\r\nindRegra=A\r\n[ICMS001]\r\nOrigem=0\r\nCSOSN=102\r\n"
    "[PIS001]\r\nCST=49\r\n[COFINS001]\r\nCST=49\r\n[pag001]\r\ncMP=01\r\nvMP=5.00\r\n";

// The application part the configuration and kVendaIni make.
const char* kVendaXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe versaoDadosEnt=\"0.07\"><ide><CNPJ>16716114000172</CNPJ><signAC>ASSINATURA DA SW</signAC>"
    "<numeroCaixa>002</numeroCaixa></ide><emit><CNPJ>08723218000186</CNPJ><IE>123456789012</IE>"
    "<IM>987654</IM><cRegTribISSQN>3</cRegTribISSQN><indRatISSQN>N</indRatISSQN></emit><dest></dest>"
    "<det nItem=\"1\"><prod><cProd>7894321722016</cProd><xProd>TODDYNHO 200 ML</xProd><CFOP>5102</CFOP>"
    "<uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>1.50</vUnCom><indRegra>A</indRegra></prod><imposto>"
    "<ICMS><ICMSSN102><Orig>0</Orig><CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISSN><CST>49</CST></PISSN>"
    "</PIS><COFINS><COFINSSN><CST>49</CST></COFINSSN></COFINS></imposto></det><total><vCFeLei12741>0.00"
    "</vCFeLei12741></total><pgto><MP>"
    "<cMP>01</cMP><vMP>5.00</vMP></MP></pgto></infCFe></CFe>";

class SATCFe : public SAT {
 protected:
  // Folders under the home, no subfolders, sales kept; issuer and software
  // house for the CF-e built from INI.
  std::unique_ptr<Cliente> IniciarCFe(const std::string& salvar = "1", const std::string& outras = "",
                                      const std::string& secaoSAT = "", const std::string& secoes = "") {
    auto c = Iniciar("NumeroCaixa=2\r\nversaoDadosEnt=0.07\r\nSalvarCFe=" + salvar + "\r\nSalvarCFeCanc=1\r\n" +
                         "SalvarEnvio=0\r\nPrefixoArqCFe=AD\r\nPrefixoArqCFeCanc=ADC\r\nSepararPorCNPJ=0\r\nSepararPorMES=0\r\nPathCFe=" + Home() +
                         "cfe\r\nPathCFeCanc=" + Home() + "cfe\r\nPathCFeEnvio=" + Home() + "cfe\r\n" + secaoSAT,
                     outras,
                     "IE=123456789012\r\nIM=987654\r\nRegTributario=1\r\nRegTribISSQN=2\r\nIndRatISSQN=1\r\n"
                     "[SATSwH]\r\nCNPJ=16716114000172\r\nAssinatura=ASSINATURA DA SW\r\n" + secoes);
    if (c) {
      EXPECT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
    }
    return c;
  }
  std::string Vendas() const { return Home() + "cfe/Vendas/"; }
  std::string Cancelamentos() const { return Home() + "cfe/Cancelamentos/"; }
  std::string Enviados() const { return Home() + "cfe/Enviados/"; }

  static void ConfereAssinatura(const std::string& arquivo) {
    vero::testsupport::TToolSandbox pasta("vero_satcfe_bb");
    const auto r = pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infCFe '" + arquivo + "' 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
  }
  // The record's key in its INI text; "<sem>" when absent.
  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("\r\n" + chave + "=([^\r]*)\r\n"))) return "<sem>";
    return m[1];
  }
  // The CF-e of the device's answer (seventh field, Base64).
  static std::string XMLDaResposta(const std::string& resposta) {
    std::string campo = resposta;
    for (int i = 0; i < 6; ++i) campo = campo.substr(campo.find('|') + 1);
    return vero::foundation::DecodeBase64(campo.substr(0, campo.find('|')));
  }
  // A sale sent from kVendaIni under the session; its ENVIO text.
  std::string Vender(Cliente& c, int sessao) {
    return NaSessao(c, sessao, std::string("SAT.criarenviarcfe(\"") + kVendaIni + "\")");
  }
};

TEST_F(SATCFe, CriarCFeDaConfiguracaoEDoINI) {
  auto c = IniciarCFe();
  ASSERT_TRUE(c);
  const std::string arquivo = Enviados() + "002-000000-satcfe.xml";
  EXPECT_EQ(Pedir(*c, std::string("SAT.criarcfe(\"") + kVendaIni + "\")"),
            Ok(std::string("\r\n[CFE]\r\nArquivo=") + arquivo + "\r\nXML=" + kVendaXML + "\r\nnCFe=0\r\n"));
  EXPECT_EQ(LerArquivo(arquivo), kVendaXML);
}

TEST_F(SATCFe, CriarCFeSemSalvarNaoDaArquivo) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, std::string("SAT.criarcfe(\"") + kVendaIni + "\")"),
            Ok(std::string("\r\n[CFE]\r\nArquivo=\r\nXML=") + kVendaXML + "\r\nnCFe=0\r\n"));
  EXPECT_FALSE(fs::exists(Enviados() + "002-000000-satcfe.xml"));
  // A value the reader cannot take is refused, not built as an empty sale.
  EXPECT_EQ(Pedir(*c, "SAT.criarcfe(\"[Produto001]\r\ncProd=1\r\n[Total]\r\nvCFe=abc\r\n\")"),
            Erro("Falha ao carregar o INI do CFe! "));
}

struct CasoFormato {
  const char* nome;
  int tipo;
  std::string texto;
};

class SATCFeFormatos : public SATCFe, public ::testing::WithParamInterface<CasoFormato> {};

TEST_P(SATCFeFormatos, CriarCFeNoFormatoEscolhido) {
  auto c = IniciarCFe("0", "TipoResposta=" + std::to_string(GetParam().tipo) + "\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, std::string("SAT.criarcfe(\"") + kVendaIni + "\")"), Ok("\r\n" + GetParam().texto));
}

std::string Escapado(std::string s, const std::regex& de, const char* para) { return std::regex_replace(s, de, para); }

INSTANTIATE_TEST_SUITE_P(
    Formatos, SATCFeFormatos,
    ::testing::Values(
        CasoFormato{"XML", 1,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CFE><Arquivo/><XML>" +
                        Escapado(Escapado(Escapado(kVendaXML, std::regex("&"), "&amp;"), std::regex("<"), "&lt;"),
                                 std::regex(">"), "&gt;") +
                        "</XML><nCFe>0</nCFe></CFE>\n"},
        CasoFormato{"JSON", 2,
                    "{ \"CFE\" : { \"Arquivo\" : \"\", \"XML\" : \"" +
                        Escapado(kVendaXML, std::regex("\""), "\\\"") + "\", \"nCFe\" : \"0\" } }"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SATCFe, CriarEnviarCancelarEConsultarASessao) {
  auto c = IniciarCFe();
  ASSERT_TRUE(c);
  const std::string envio = Vender(*c, 4101);
  ASSERT_EQ(envio.rfind("OK: \r\n[ENVIO]\r\n", 0), 0u) << envio;
  const std::string resultado = Chave(envio, "Resultado");
  ASSERT_EQ(resultado.rfind("4101|06000|0000|Emitido com sucesso + conteúdo notas.|||", 0), 0u) << envio;
  const std::string xml = XMLDaResposta(resultado);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("Id=\"CFe([0-9]{44})\""))) << xml;
  const std::string chave = m[1];
  const std::string arquivo = Vendas() + "AD" + chave + ".xml";
  EXPECT_EQ(envio, Ok("\r\n[ENVIO]\r\nArquivo=" + arquivo + "\r\nCodigoDeRetorno=6000\r\nNumeroSessao=4101\r\n"
                      "Resultado=" + resultado + "\r\nRetornoStr=" + resultado + "\r\nXML=" + xml +
                      "\r\nnCFe=1\r\n"));
  EXPECT_EQ(LerArquivo(arquivo), xml);
  ConfereAssinatura(arquivo);
  // What the program sent is the application part of the configuration
  // and the INI: the device signed that sale.
  EXPECT_NE(xml.find("<signAC>ASSINATURA DA SW</signAC>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<numeroCaixa>002</numeroCaixa>"), std::string::npos) << xml;

  // Cancelled from the saved file.
  const std::string canc = NaSessao(*c, 4102, "SAT.cancelarcfe(\"" + arquivo + "\")");
  const std::string rcanc = Chave(canc, "Resultado");
  ASSERT_EQ(rcanc.rfind("4102|07000|0000|Cupom cancelado com sucesso", 0), 0u) << canc;
  const std::string xmlCanc = XMLDaResposta(rcanc);
  ASSERT_TRUE(std::regex_search(xmlCanc, m, std::regex("Id=\"CFe([0-9]{44})\""))) << xmlCanc;
  EXPECT_NE(xmlCanc.find("chCanc=\"CFe" + chave + "\""), std::string::npos) << xmlCanc;
  const std::string arquivoCanc = Cancelamentos() + "ADC" + std::string(m[1]) + ".xml";
  EXPECT_EQ(canc, Ok("\r\n[CANCELAMENTO]\r\nArquivo=" + arquivoCanc +
                     "\r\nCodigoDeRetorno=7000\r\nNumeroSessao=4102\r\nResultado=" + rcanc + "\r\nRetornoStr=" +
                     rcanc + "\r\nXML=" + xmlCanc + "\r\n"));
  ConfereAssinatura(arquivoCanc);

  // Both sessions replayed by the device; the documents come back whole.
  EXPECT_EQ(Pedir(*c, "SAT.consultarsessao(4101)"),
            Ok("\r\n[CFE]\r\nArquivo=" + arquivo + "\r\nXML=" + xml + "\r\nnCFe=1\r\n"));
  EXPECT_EQ(Pedir(*c, "SAT.ConsultarNumeroSessao(4102)"),
            Ok("\r\n[CANCELAMENTO]\r\nArquivo=" + arquivoCanc + "\r\nXML=" + xmlCanc + "\r\nnCFeCanc=2\r\n"));
  EXPECT_EQ(NaSessao(*c, 4103, "SAT.consultarsessao(999)"), Ok("4103|11003|Sessão não existe||"));
  EXPECT_EQ(Pedir(*c, "SAT.consultarsessao(abc)").rfind("ERRO: ", 0), 0u);
}

TEST_F(SATCFe, CancelarAVendaEmMemoria) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  const std::string envio = Vender(*c, 5001);
  ASSERT_EQ(Chave(envio, "CodigoDeRetorno"), "6000") << envio;
  // Not saved: no file is reported.
  EXPECT_EQ(Chave(envio, "Arquivo"), "");
  const std::string canc = NaSessao(*c, 5002, "SAT.cancelarcfe");
  EXPECT_EQ(Chave(canc, "CodigoDeRetorno"), "7000") << canc;
  EXPECT_EQ(Chave(canc, "NumeroSessao"), "5002") << canc;
}

TEST_F(SATCFe, EnviarCFeDeArquivoDeTextoOuDaMemoria) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "SAT.enviarcfe"), Erro("Nenhum XML encontrado para envio! "));
  const std::string amostra = kAmostras + "enviardadosvenda/cfe.xml";
  std::string r = NaSessao(*c, 6001, "SAT.enviarcfe(\"" + amostra + "\")");
  EXPECT_EQ(Chave(r, "CodigoDeRetorno"), "6000") << r;
  EXPECT_EQ(Chave(r, "nCFe"), "1") << r;
  // XML text, sent unchanged.
  GravarArquivo(Home() + "lixo.txt", "nada de xml");
  EXPECT_EQ(Pedir(*c, "SAT.enviarcfe(\"" + Home() + "lixo.txt\")"),
            Erro("Falha ao carregar o arquivo " + Home() + "lixo.txt. XML inválido! "));
  EXPECT_EQ(Pedir(*c, "SAT.enviarcfe(naoexiste)"), Erro("Diretório ou XML: naoexiste inválido! "));
  // The sale built from INI, sent later from memory.
  ASSERT_EQ(Pedir(*c, std::string("SAT.criarcfe(\"") + kVendaIni + "\")").rfind("OK: ", 0), 0u);
  r = NaSessao(*c, 6002, "SAT.enviarcfe");
  EXPECT_EQ(Chave(r, "CodigoDeRetorno"), "6000") << r;
  EXPECT_EQ(Chave(r, "nCFe"), "2") << r;
  EXPECT_NE(Chave(r, "XML").find("<signAC>ASSINATURA DA SW</signAC>"), std::string::npos) << r;
}

TEST_F(SATCFe, RecusasAoCarregarOCFe) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  const std::string naoAssinado = kAmostras + "enviardadosvenda/cfe.xml";
  const std::string assinado = kAmostras + "enviardadosvenda/cfe-autorizado.xml";
  const struct {
    std::string comando, resposta;
  } casos[] = {
      {"SAT.carregardadosvenda(\"  \")", Erro("Nenhum arquivo informado como parâmetro! ")},
      {"SAT.carregardadosvenda(naoexiste)", Erro("Diretório ou XML: naoexiste inválido! ")},
      {"SAT.carregardadosvenda(\"" + naoAssinado + "\")",
       Erro("Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! ")},
      {"SAT.cancelarcfe(\"" + naoAssinado + "\")",
       Erro("Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! ")},
      {"SAT.carregardadosvenda(\"" + assinado + "\")", Ok("")},
      {"SAT.carregardadoscancelamento(\"\")", Erro("Nenhum arquivo informado como parâmetro! ")},
      {"SAT.carregardadoscancelamento(x.xml)", Erro("Diretório ou XML: x.xml inválido! ")},
      {"SAT.carregardadoscancelamento(\"" + kAmostras + "cancelarultimavenda/cfecanc-autorizado.xml\")", Ok("")},
      {"SAT.testefimafim", Erro("Nenhum arquivo informado como parâmetro! ")},
      {"SAT.enviaremailcfe(a@b.c,\"\")", Erro("Erro ao enviar email\r\nNenhum arquivo informado como parâmetro! ")},
  };
  for (const auto& caso : casos) EXPECT_EQ(Pedir(*c, caso.comando), caso.resposta) << caso.comando;
  // Escapes of XML text are decoded: a signed sale in one line.
  std::string linha = std::regex_replace(LerArquivo(assinado), std::regex("\r?\n"), "");
  linha = std::regex_replace(linha, std::regex("\""), "\\x22");
  EXPECT_EQ(Pedir(*c, "SAT.carregardadosvenda(\"" + linha + "\")"), Ok(""));
}

// The end-to-end test loads its CF-e as every sale command does: only one
// the SAT signed, over a cleared model, so the issuer sent is the
// document's own and not the configuration's.
TEST_F(SATCFe, TesteFimAFimSoComCFeAssinado) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "teste.xml", LerArquivo(kAmostras + "enviardadosvenda/cfe.xml"));
  EXPECT_EQ(NaSessao(*c, 7000, "SAT.testefimafim(\"" + Home() + "teste.xml\")"),
            Erro("Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! "));

  const std::string r =
      NaSessao(*c, 7001, "SAT.testefimafim(\"" + kAmostras + "enviardadosvenda/cfe-autorizado.xml\")");
  const std::string resultado = Chave(r, "Resultado");
  ASSERT_EQ(resultado.rfind("7001|09000|Emitido com sucesso|||", 0), 0u) << r;
  std::string campo = resultado.substr(std::string("7001|09000|Emitido com sucesso|||").size());
  const std::string enviado = vero::foundation::DecodeBase64(campo.substr(0, campo.find('|')));
  EXPECT_NE(enviado.find("<IE>149626224113</IE><IM>123123</IM>"), std::string::npos) << enviado;
  EXPECT_EQ(enviado.find("123456789012"), std::string::npos) << enviado;
  EXPECT_NE(enviado.find("<xProd>TODDYNHO 200 ML</xProd>"), std::string::npos) << enviado;
  EXPECT_EQ(enviado.find("<Signature"), std::string::npos) << enviado;
  EXPECT_EQ(r, Ok("\r\n[TESTEFIMAFIM]\r\nArquivo=\r\nCodigoDeRetorno=9000\r\nNumeroSessao=7001\r\nResultado=" +
                  resultado + "\r\nRetornoStr=" + resultado + "\r\nXML=" + enviado + "\r\n"));
  // The sale left in memory holds the test's one item, once.
  const std::string envio = NaSessao(*c, 7002, "SAT.enviarcfe");
  EXPECT_EQ(Chave(envio, "CodigoDeRetorno"), "6000") << envio;
  const std::string vendido = Chave(envio, "XML");
  const std::regex item("<det ");
  EXPECT_EQ(std::distance(std::sregex_iterator(vendido.begin(), vendido.end(), item), std::sregex_iterator()), 1)
      << envio;
}

TEST_F(SATCFe, SemRespostaDoEquipamento) {
  Programa().Ambiente("SATFALSO_MODO", "3,1,0");
  auto c = IniciarCFe("0", "", "ValidarNumeroSessaoResposta=0\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, std::string("SAT.criarenviarcfe(\"") + kVendaIni + "\")"),
            Erro("Nenhuma Resposta de Retorno! \r\nCodigoDeRetorno: 0 / Resultado: "));
}

TEST_F(SATCFe, RecusaDoEquipamentoNoRegistro) {
  Programa().Ambiente("SATFALSO_MODO", "2,1,0");
  auto c = IniciarCFe("1", "", "ValidarNumeroSessaoResposta=0\r\n");
  ASSERT_TRUE(c);
  // The device's error is the record's; nothing is saved as a sale.
  EXPECT_EQ(Vender(*c, 8001), Ok(std::string("\r\n[ENVIO]\r\nArquivo=\r\nCodigoDeRetorno=6099\r\nNumeroSessao=8001\r\n"
                                             "Resultado=8001|06099|Erro desconhecido||\r\n"
                                             "RetornoStr=8001|06099|Erro desconhecido||\r\nXML=") +
                                 kVendaXML + "\r\nnCFe=0\r\n"));
  EXPECT_FALSE(fs::exists(Vendas()));
}

TEST_F(SATCFe, EmailEmSegundoPlano) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, home_, std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  auto c = IniciarCFe("0", "", "",
                      "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp->PortaTexto() +
                          "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nSegundoPlano=1\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "SAT.enviaremailcfe(cliente@vero.test,\"" + kAmostras + "enviardadosvenda/cfe-autorizado.xml\")"),
            Ok("Enviando e-mail em segundo plano..."));
  EXPECT_TRUE(smtp->Recebida(1));
}

TEST_F(SATCFe, ObterIniDoCFe) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  const std::string arquivo = kAmostras + "enviardadosvenda/cfe-autorizado.xml";
  const std::string porArquivo = Pedir(*c, "SAT.obterinicfe(\"" + arquivo + "\")");
  ASSERT_EQ(porArquivo.rfind("OK: \r\n[", 0), 0u) << porArquivo;
  EXPECT_NE(porArquivo.find("[Produto001]"), std::string::npos) << porArquivo;
  EXPECT_EQ(porArquivo.find("[Produto002]"), std::string::npos) << porArquivo;
  // The same CF-e as text gives the same INI (the file is read by lines).
  const std::string texto = std::regex_replace(LerArquivo(arquivo), std::regex("\r?\n"), "\r\n");
  EXPECT_EQ(Pedir(*c, "SAT.obterinicfe(\"" + texto + "\")"), porArquivo);
  // Application XML twice: the items of the first run are not mixed in.
  const std::string aplicacao = "SAT.obterinicfe(\"" + kAmostras + "enviardadosvenda/cfe.xml\")";
  const std::string primeira = Pedir(*c, aplicacao);
  EXPECT_NE(primeira.find("[Produto001]"), std::string::npos) << primeira;
  EXPECT_EQ(Pedir(*c, aplicacao), primeira);
  EXPECT_EQ(primeira.find("[Produto002]"), std::string::npos) << primeira;
  EXPECT_EQ(Pedir(*c, "SAT.obterinicfe(\"" + Home() + "naoexiste.xml\")").rfind("ERRO: ", 0), 0u);
}

// Only the document's "versao" lets the reader take the groups of the later
// layouts: application XML, which has none, is read as a cleared model's
// version, whatever its "versaoDadosEnt".
TEST_F(SATCFe, ObterIniPelaVersaoDoDocumento) {
  auto c = IniciarCFe("0");
  ASSERT_TRUE(c);
  std::string xml = LerArquivo(kAmostras + "enviardadosvenda/cfe.xml");
  xml = std::regex_replace(xml, std::regex("versaoDadosEnt=\"0.06\""), "versaoDadosEnt=\"0.09\"");
  xml = std::regex_replace(xml, std::regex("</CFOP>"), "</CFOP><CEST>2106900</CEST>");
  xml = std::regex_replace(xml, std::regex("</vMP>"), "</vMP><cAdmC>005</cAdmC><cAut>99</cAut>");
  const std::string aplicacao = Pedir(*c, "SAT.obterinicfe(\"" + xml + "\")");
  EXPECT_NE(aplicacao.find("\r\nCEST=\r\n"), std::string::npos) << aplicacao;
  EXPECT_NE(aplicacao.find("\r\ncAut=\r\n"), std::string::npos) << aplicacao;
  xml = std::regex_replace(xml, std::regex("versaoDadosEnt=\"0.09\""), "versao=\"0.09\" versaoDadosEnt=\"0.09\"");
  const std::string documento = Pedir(*c, "SAT.obterinicfe(\"" + xml + "\")");
  EXPECT_NE(documento.find("\r\nCEST=2106900\r\n"), std::string::npos) << documento;
  EXPECT_NE(documento.find("\r\ncAut=99\r\n"), std::string::npos) << documento;
}

TEST_F(SATCFe, EnviarEmailComOCFeAnexado) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, home_, std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  // The mail settings and the SAT's default subject and body.
  auto c = IniciarCFe("0", "", "",
                      "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp->PortaTexto() +
                          "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n[SATemail]\r\nAssunto=Seu CF-e\r\n"
                          "Mensagem=Segue o CF-e.\\x0D\\x0AObrigado\r\n");
  ASSERT_TRUE(c);
  const std::string arquivo = kAmostras + "enviardadosvenda/cfe-autorizado.xml";
  EXPECT_EQ(Pedir(*c, "SAT.enviaremailcfe(cliente@vero.test,\"" + arquivo + "\",,,copia@vero.test)"),
            Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp->Recebida(1));
  const std::string arvore = smtp->Arvore(1);
  EXPECT_NE(arvore.find("To: cliente@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("CC: copia@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Subject: Seu CF-e\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Segue o CF-e.\\r\\nObrigado"), std::string::npos) << arvore;
  std::smatch m;
  const std::string xml = LerArquivo(arquivo);
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("Id=\"CFe([0-9]{44})\"")));
  EXPECT_NE(arvore.find(" file=AD" + std::string(m[1]) + ".xml"), std::string::npos) << arvore;

  // Subject and body of the command; a failure to send is the command's.
  EXPECT_EQ(Pedir(*c, "SAT.enviaremailcfe(outro@vero.test,\"" + arquivo + "\",Assunto proprio,Corpo proprio)"),
            Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp->Recebida(2));
  const std::string segunda = smtp->Arvore(2);
  EXPECT_NE(segunda.find("Subject: Assunto proprio\n"), std::string::npos) << segunda;
  EXPECT_NE(segunda.find("Corpo proprio"), std::string::npos) << segunda;
  smtp.reset();
  EXPECT_EQ(Pedir(*c, "SAT.enviaremailcfe(outro@vero.test,\"" + arquivo + "\")").rfind("ERRO: Erro ao enviar email\r\n", 0),
            0u);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
