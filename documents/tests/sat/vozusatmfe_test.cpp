#include "documents/sat/VozuSATMFe_integrador.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "SATFalsoTeste.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat {
namespace {

using teste::Mensagem;

// One request as the stand-in received it: component, method and the
// parameters in their order.
struct TPedido {
  std::string componente;
  std::string metodo;
  // A list of pairs rather than a map, so that the order of the parameters can be compared as
  // well.
  std::vector<std::pair<std::string, std::string>> parametros;
  // The request as raw XML, needed because the parsed values no longer show whether a text was
  // wrapped in CDATA.
  std::string bruto;
};

// The SAT component on the MF-e model, over an Integrador whose folders a
// stand-in Integrador watches and answers.
class MFe : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(pasta.Path("entrada"));
    fs::create_directories(pasta.Path("saida"));
    fs::create_directories(pasta.Path("registro"));
    falso = std::make_unique<vero::testsupport::TProcesso>(std::vector<std::string>{
        "/usr/bin/python3", std::string(VERO_TEST_SOURCE_DIR) + "/fake/integrador_falso.py", pasta.Path("entrada"),
        pasta.Path("saida"), pasta.Path("registro")});
    ASSERT_TRUE(vero::testsupport::EsperarArquivo(pasta.Path("registro/pronto")));
    integrador.SetPastaInput(pasta.Path("entrada"));
    integrador.SetPastaOutput(pasta.Path("saida"));
    integrador.SetArqLOG(pasta.Path("integrador.log"));
    sat.OnGetcodigoDeAtivacao = [](std::string& c) { c = "123456789"; };
    // Log lines are collected here so that a test can look for what the Integrador wrote through
    // the component.
    sat.OnGravarLog = [this](const std::string& l, bool&) { log.push_back(l); };
    sat.OnGetNumeroSessao = [this](int32_t& n) { n = ++proxima; };
    // The Integrador goes first, because SetModelo refuses the MF-e model without one.
    sat.SetIntegrador(&integrador);
    sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML);
    sat.Inicializar();
  }

  // The n-th request (from 1) the stand-in took.
  TPedido Pedido(int n) const {
    TPedido p;
    std::istringstream in(pasta.Read("registro/pedido-" + std::to_string(n) + ".txt"));
    std::string linha;
    while (std::getline(in, linha)) {
      // The cut is at the first equals sign, so a value that contains others, such as
      // versaoDadosEnt="0.08" inside a sale, stays whole.
      const auto igual = linha.find('=');
      const std::string nome = linha.substr(0, igual), valor = linha.substr(igual + 1);
      if (nome == "componente")
        p.componente = valor;
      else if (nome == "metodo")
        p.metodo = valor;
      else
        p.parametros.emplace_back(nome, valor);
    }
    p.bruto = pasta.Read("registro/pedido-" + std::to_string(n) + ".xml");
    return p;
  }
  int Pedidos() const {
    // The records are numbered without gaps from 1, so counting stops at the first number that has
    // no file.
    int n = 0;
    while (std::filesystem::exists(pasta.Path("registro/pedido-" + std::to_string(n + 1) + ".txt"))) ++n;
    return n;
  }

  vero::testsupport::TToolSandbox pasta{"vero-mfe"};
  std::unique_ptr<vero::testsupport::TProcesso> falso;
  vero::documents::TVozuIntegrador integrador;
  TVozuSAT sat;
  std::vector<std::string> log;
  // Raised before use, so the first session of a test is 4101.
  int32_t proxima = 4100;
};

using TParametros = std::vector<std::pair<std::string, std::string>>;

// One operation with the request it must produce. The return code is a number, so an answer of
// 04000 is expected as 4000.
struct CasoMFe {
  const char* nome;
  std::function<std::string(TVozuSAT&)> chamada;
  const char* metodo;
  // Without the first, numeroSessao.
  TParametros parametros;
  int32_t retorno;
};

class MFeOperacoes : public MFe, public ::testing::WithParamInterface<CasoMFe> {};

TEST_P(MFeOperacoes, UmPedidoPorOperacao) {
  const CasoMFe& c = GetParam();
  const std::string resposta = c.chamada(sat);
  // Exactly one request must have been taken; reading the first record alone would hide a repeated
  // one.
  ASSERT_EQ(Pedidos(), 1);
  const TPedido p = Pedido(1);
  EXPECT_EQ(p.componente, "MF-e");
  EXPECT_EQ(p.metodo, c.metodo);
  // The session number leads each request, so it is put in front here and left out of the cases.
  TParametros esperados{{"numeroSessao", std::to_string(sat.numeroSessao())}};
  esperados.insert(esperados.end(), c.parametros.begin(), c.parametros.end());
  EXPECT_EQ(p.parametros, esperados);
  // The answer is read as a SAT answer of the session that was sent.
  EXPECT_EQ(sat.Resposta().numeroSessao, sat.numeroSessao());
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, c.retorno);
  EXPECT_EQ(resposta.rfind(std::to_string(sat.numeroSessao()) + "|", 0), 0u) << resposta;
}

const std::string kCodigo = "123456789";

// Several methods are renamed for the MF-e, as BloquearSAT to BloquearMFe, while others such as
// ConsultarNumeroSessao keep their name. The 28 digits of AssociarAssinatura are two CNPJs of 14
// joined together and must arrive uncut. In the exchange of codes, an empty current code is
// replaced by the configured one.
INSTANTIATE_TEST_SUITE_P(
    Casos, MFeOperacoes,
    ::testing::Values(
        CasoMFe{"Ativar", [](TVozuSAT& s) { return s.AtivarSAT(1, "11.111.111/0001-11", 23); }, "AtivarMFe",
                {{"subComando", "1"}, {"codigoDeAtivacao", kCodigo}, {"CNPJ", "11111111000111"}, {"cUF", "23"}},
                4000},
        CasoMFe{"Associar", [](TVozuSAT& s) { return s.AssociarAssinatura("1111111100011122222222000122", "QUJD"); },
                "AssociarAssinatura",
                {{"codigoDeAtivacao", kCodigo}, {"cnpjValue", "1111111100011122222222000122"}, {"assinaturaCNPJs", "QUJD"}},
                13000},
        CasoMFe{"Atualizar", [](TVozuSAT& s) { return s.AtualizarSoftwareSAT(); }, "AtualizarSoftwareMFe",
                {{"codigoDeAtivacao", kCodigo}}, 14000},
        CasoMFe{"Bloquear", [](TVozuSAT& s) { return s.BloquearSAT(); }, "BloquearMFe",
                {{"codigoDeAtivacao", kCodigo}}, 16000},
        CasoMFe{"Desbloquear", [](TVozuSAT& s) { return s.DesbloquearSAT(); }, "DesbloquearMFe",
                {{"codigoDeAtivacao", kCodigo}}, 17000},
        CasoMFe{"Certificado", [](TVozuSAT& s) { return s.ComunicarCertificadoICPBRASIL("MIIB"); },
                "ComunicarCertificadoICPBRASIL", {{"codigoDeAtivacao", kCodigo}, {"certificado", "MIIB"}}, 5000},
        CasoMFe{"ConsultarSessao", [](TVozuSAT& s) { return s.ConsultarNumeroSessao(77); }, "ConsultarNumeroSessao",
                {{"codigoDeAtivacao", kCodigo}, {"cNumeroDeSessao", "77"}}, 11003},
        // Nothing besides the session number.
        CasoMFe{"Consultar", [](TVozuSAT& s) { return s.ConsultarSAT(); }, "ConsultarMFe", {}, 8000},
        CasoMFe{"Status", [](TVozuSAT& s) { return s.ConsultarStatusOperacional(); }, "ConsultarStatusOperacionalMFE",
                {{"codigoDeAtivacao", kCodigo}}, 10000},
        CasoMFe{"TrocarComCodigo", [](TVozuSAT& s) { return s.TrocarCodigoDeAtivacao("emergencia", 2, "novo"); },
                "TrocarCodigoDeAtivacao",
                {{"codigoDeAtivacao", "emergencia"}, {"opcao", "2"}, {"novoCodigo", "novo"}, {"confNovoCodigo", "novo"}},
                18000},
        CasoMFe{"TrocarSemCodigo", [](TVozuSAT& s) { return s.TrocarCodigoDeAtivacao("", 1, "novo"); },
                "TrocarCodigoDeAtivacao",
                {{"codigoDeAtivacao", kCodigo}, {"opcao", "1"}, {"novoCodigo", "novo"}, {"confNovoCodigo", "novo"}},
                18000}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MFe, VendaEmUmaLinhaEmCDATAComONumeroDoDocumento) {
  // Straight to the driver: the sale command of the component comes with
  // the CF-e model.
  const std::string venda = "<CFe>\r\n   <infCFe versaoDadosEnt=\"0.08\">\r\n      <xNome>A   B</xNome>\r\n"
                            "   </infCFe>\r\n</CFe>\r\n";
  const std::string resposta = sat.SATClass().EnviarDadosVenda(venda);
  ASSERT_EQ(Pedidos(), 1);
  const TPedido p = Pedido(1);
  EXPECT_EQ(p.metodo, "EnviarDadosVenda");
  // The size is asserted first because the lines below index up to the fourth parameter.
  ASSERT_EQ(p.parametros.size(), 4u);
  EXPECT_EQ(p.parametros[2].first, "dadosVenda");
  // Line breaks and the blanks between tags disappear, while a run of blanks inside a text shrinks
  // to one: A, three blanks, B becomes A B.
  EXPECT_EQ(p.parametros[2].second, "<CFe><infCFe versaoDadosEnt=\"0.08\"><xNome>A B</xNome></infCFe></CFe>");
  // The MF-e request has a document number that the driver call does not take; the session number
  // fills it.
  EXPECT_EQ(p.parametros[3], (std::pair<std::string, std::string>{"nrDocumento", std::to_string(sat.numeroSessao())}));
  EXPECT_NE(p.bruto.find("<![CDATA[<CFe><infCFe versaoDadosEnt=\"0.08\"><xNome>A B</xNome></infCFe></CFe>]]>"),
            std::string::npos)
      << p.bruto;
  EXPECT_NE(resposta.find("|06000|"), std::string::npos);
}

TEST_F(MFe, CancelamentoSoComOsDigitosDaChave) {
  // The key loses its CFe prefix and its blanks, inside and around, leaving 35150908.
  sat.SATClass().CancelarUltimaVenda(" CFe3515 0908 ", "<CFeCanc>\n <x/>\n</CFeCanc>");
  const TPedido p = Pedido(1);
  EXPECT_EQ(p.metodo, "CancelarUltimaVenda");
  ASSERT_EQ(p.parametros.size(), 4u);
  EXPECT_EQ(p.parametros[2], (std::pair<std::string, std::string>{"chave", "35150908"}));
  EXPECT_EQ(p.parametros[3].second, "<CFeCanc><x/></CFeCanc>");
  EXPECT_NE(p.bruto.find("<![CDATA[<CFeCanc><x/></CFeCanc>]]>"), std::string::npos) << p.bruto;
}

TEST_F(MFe, TesteFimAFimEmCDATA) {
  sat.SATClass().TesteFimAFim("<CFe> <a/> </CFe>");
  const TPedido p = Pedido(1);
  EXPECT_EQ(p.metodo, "TesteFimAFim");
  // The range starts at the second parameter to skip the session number, which the parameterised
  // test already checks.
  EXPECT_EQ(TParametros(p.parametros.begin() + 1, p.parametros.end()),
            (TParametros{{"codigoDeAtivacao", kCodigo}, {"dadosVenda", "<CFe><a/></CFe>"}}));
}

TEST_F(MFe, RedeComSeparadoresNoCDATA) {
  sat.Rede().tipoLan = TTipoLan::lanIPFIX;
  sat.Rede().lanIP = "10.0.0.5";
  sat.ConfigurarInterfaceDeRede();
  const TPedido p = Pedido(1);
  EXPECT_EQ(p.metodo, "ConfigurarInterfaceDeRedeMFE");
  ASSERT_EQ(p.parametros.size(), 3u);
  // The configuration is followed by three bars that belong to the value sent, so they stand after
  // the closing tag and inside the same parameter.
  EXPECT_EQ(p.parametros[2].second,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><config><tipoInter>ETHE</tipoInter><tipoLan>IPFIX</tipoLan>"
            "<lanIP>10.0.0.5</lanIP><proxy>0</proxy></config>|||");
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 12000);
}

TEST_F(MFe, StatusPreencheStatusERede) {
  sat.ConsultarStatusOperacional();
  // A single status answer feeds two objects: the status fields and the network settings. The
  // addresses keep the zero-padded form of the answer.
  EXPECT_EQ(sat.Status().NSERIE, "900004019");
  EXPECT_EQ(sat.Status().VER_LAYOUT, "00.08");
  EXPECT_EQ(sat.Rede().tipoLan, TTipoLan::lanIPFIX);
  EXPECT_EQ(sat.Rede().lanIP, "010.000.000.108");
  EXPECT_EQ(sat.Rede().lanDNS2, "010.000.000.003");
}

TEST_F(MFe, LogsDoIntegradorVaoParaOLogDoSAT) {
  std::vector<std::string> linhas;
  sat.ExtrairLogs(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"linha 1", "linha 2"}));
  // The prefix carries the session number, which ties the log line to this very operation.
  const std::string sessao = "Sessão: " + std::to_string(sat.numeroSessao()) + ", Resposta: ";
  bool achou = false;
  for (const auto& l : log) achou = achou || l.rfind(sessao, 0) == 0;
  EXPECT_TRUE(achou);
  // The driver's log handler takes the lines over, so the Integrador's own log file, although
  // configured, is never created.
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("integrador.log")));
}

TEST_F(MFe, UltimaSessaoFiscalNaoImplementada) {
  EXPECT_NE(Mensagem([&] { sat.ConsultarUltimaSessaoFiscal(); })
                .find("Procedure: ConsultarUltimaSessaoFiscal \r\n não implementada para o SAT: MFe_Integrador_XML"),
            std::string::npos);
  EXPECT_EQ(Pedidos(), 0);
}

TEST(MFeCriacao, SemIntegradorRecusadoComIntegradorAceito) {
  TVozuSAT sat;
  EXPECT_EQ(Mensagem([&] { sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML); }),
            "Componente VozuIntegrador não atribuido a VozuSAT");
  // A refused model leaves the component on the earlier one rather than half changed.
  EXPECT_EQ(sat.Modelo(), TVozuSATModelo::satNenhum);
  vero::documents::TVozuIntegrador integrador;
  sat.SetIntegrador(&integrador);
  sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML);
  EXPECT_EQ(sat.Modelo(), TVozuSATModelo::mfe_Integrador_XML);
  EXPECT_EQ(sat.SATClass().GetModeloStr(), "MFe_Integrador_XML");
}

TEST(MFeCriacao, HandlersDoIntegradorVoltamAoLiberarODriver) {
  vero::documents::TVozuIntegrador integrador;
  int sessaoAnterior = 0;
  bool logAnterior = false;
  // Both handlers leave a mark when they run, which shows whether the caller's handler or the
  // driver's is installed.
  integrador.OnGetNumeroSessao = [&](int& n) { sessaoAnterior = n = 5; };
  integrador.OnGravarLog = [&](const std::string&, bool&) { logAnterior = true; };
  TVozuSAT sat;
  sat.SetIntegrador(&integrador);
  sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML);
  int n = 0;
  integrador.OnGetNumeroSessao(n);
  EXPECT_EQ(sessaoAnterior, 0);  // the driver's own handler answered
  // Changing the model releases the MF-e driver, and that must put the caller's handlers back.
  // Otherwise the Integrador would go on calling into a driver that no longer exists.
  sat.SetModelo(TVozuSATModelo::satNenhum);
  integrador.OnGetNumeroSessao(n);
  EXPECT_EQ(sessaoAnterior, 5);
  bool tratado = false;
  integrador.OnGravarLog("x", tratado);
  EXPECT_TRUE(logAnterior);
}

TEST(MFeCriacao, IntegradorLiberadoAntesDoSATDesfazOLaco) {
  TVozuSAT sat;
  sat.OnGetcodigoDeAtivacao = [](std::string& c) { c = "1"; };
  {
    // The inner block destroys the Integrador while the component still has its driver and is
    // initialised.
    vero::documents::TVozuIntegrador integrador;
    sat.SetIntegrador(&integrador);
    sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML);
    sat.Inicializar();
  }
  // The component must have been told of the destruction, or it would keep a pointer to a dead
  // object.
  EXPECT_EQ(sat.Integrador(), nullptr);
  EXPECT_EQ(Mensagem([&] { sat.ConsultarSAT(); }), "Componente VozuIntegrador não atribuido a VozuSAT");
  EXPECT_FALSE(sat.AguardandoResposta());
  // Closing down must still work without the Integrador, although the driver was initialised with
  // one.
  sat.DesInicializar();
  // Choosing the model again needs an Integrador again.
  sat.SetModelo(TVozuSATModelo::satNenhum);
  EXPECT_EQ(Mensagem([&] { sat.SetModelo(TVozuSATModelo::mfe_Integrador_XML); }),
            "Componente VozuIntegrador não atribuido a VozuSAT");
}

struct CasoAjuste {
  const char* entrada;
  const char* saida;
};

class MFeAjustaComando : public ::testing::TestWithParam<CasoAjuste> {};

TEST_P(MFeAjustaComando, UmaLinha) {
  EXPECT_EQ(TVozuSATMFe_integrador_XML::AjustaComando(GetParam().entrada), GetParam().saida);
}

// Line breaks are removed, runs of blanks shrink to one, and a blank between two tags goes, even
// when it was the whole content of an element, as in <b> </b>. A tab is not treated as a blank: in
// the second case it survives between the tags.
INSTANTIATE_TEST_SUITE_P(Casos, MFeAjustaComando,
                         ::testing::Values(CasoAjuste{"<a>\r\n   <b>x</b>\r\n</a>", "<a><b>x</b></a>"},
                                           CasoAjuste{"<a>\n\t<b/>\n</a>", "<a>\t<b/></a>"},
                                           CasoAjuste{"texto     com  blancos", "texto com blancos"},
                                           CasoAjuste{"<a> <b> </b> </a>", "<a><b></b></a>"},
                                           CasoAjuste{"", ""}));

}  // namespace
}  // namespace vero::documents::sat
