// ISSCambe through the factory on the echo route: the one RPS as XML in
// "GeracaoNFSeRequest", the range and period queries in
// "ConsultarNFSeRequest", the user, password and CNPJ in the SOAP header
// (as XML text, the password masked where it is saved); the replies'
// messages and the note they carry.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/providers/ISSCambe/ISSCambeProvider.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

// The system's answer: the reply document as it stands in the Body.
std::string RespostaCambe(const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
         "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" +
         AConteudo + "</soapenv:Body></soapenv:Envelope>";
}

// The returned note of testdata/ without its declaration.
std::string NotaDoSistema() {
  std::string t = RegistroFixtura("isscambe-nfse.xml");
  return t.substr(t.find("?>") + 2);
}

std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

class ProvedorISSCambe : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    // No client certificate: the port that asks for none.
    Preparar({.Provedor = "ISSCambe",
              .Rota = "isscambe",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-isscambe",
              .SemCertificado = true});
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
    nfse.Configuracoes().Geral().Emitente().InscMun = "12.345-6";
  }
  std::string Corpo() const {
    const auto v = servidor.Pedidos();
    return v.empty() ? std::string() : std::string(v.back()["corpo"]);
  }
};

TEST_F(ProvedorISSCambe, ConfiguracaoECodigos) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSCambe*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario && g.ServicosDisponibilizados.ConsultarFaixaNfse);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteSincrono || g.ServicosDisponibilizados.CancelarNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "nfse-cambe-schema-v1_0.xsd");
  EXPECT_FALSE(provedor->GetConfigAssinar().Rps || provedor->GetConfigAssinar().LoteRps);

  const struct {
    TTipoPessoa tipo;
    const char* codigo;
  } pessoas[] = {{TTipoPessoa::tpPFNaoIdentificada, "4"}, {TTipoPessoa::tpPF, "3"},
                 {TTipoPessoa::tpPJdoMunicipio, "1"}, {TTipoPessoa::tpPJforaMunicipio, "2"},
                 {TTipoPessoa::tpPJforaPais, "5"}};
  for (const auto& p : pessoas) {
    EXPECT_EQ(provedor->TipoPessoaToStr(p.tipo), p.codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToTipoPessoa(ok, p.codigo), p.tipo);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(provedor->StrToTipoPessoa(ok, "9"), TTipoPessoa::tpPJdoMunicipio);
  EXPECT_FALSE(ok);
  EXPECT_EQ(provedor->SituacaoTribToStr(TSituacaoTrib::tsIsenta), "5");
  EXPECT_EQ(provedor->SituacaoTribToStr(TSituacaoTrib::tsImune), "5");
  EXPECT_EQ(provedor->SituacaoTribToStr(TSituacaoTrib::tsFixo), "2");
  EXPECT_EQ(provedor->SituacaoTribToStr(TSituacaoTrib::tsNaoTributada), "6");
  EXPECT_EQ(provedor->StrToSituacaoTrib(ok, "5"), TSituacaoTrib::tsIsenta);
  EXPECT_TRUE(ok);
  EXPECT_EQ(provedor->StrToSituacaoTrib(ok, "7"), TSituacaoTrib::tsTributadaNoPrestador);
  EXPECT_FALSE(ok);
}

// One RPS: its XML inside the request element as markup, the credentials
// in the header as XML text and the CNPJ's digits, nothing signed; the
// note of the answer added as a new one (no note has its number), its
// link unescaped; the saved envelope without the password.
TEST_F(ProvedorISSCambe, EmissaoUnitariaComOCabecalhoDeAutenticacao) {
  nfse.Configuracoes().Geral().Emitente().WSUser = "joao & <filho>";
  servidor.DefinirRespostaNFSe(200, RespostaCambe(NotaDoSistema()));
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const std::string corpo = Corpo();
  EXPECT_NE(corpo.find("<soapenv:Header><auth:authentication xmlns:auth=\"" +
                       std::string(kNameSpaceSegurancaISSCambe) +
                       "\"><auth:username>joao &amp; &lt;filho&gt;</auth:username><auth:password>" +
                       vero::foundation::EscaparTextoXml(kSenhaTeste) +
                       "</auth:password><auth:CNPJ>11222333000181</auth:CNPJ></auth:authentication></soapenv:Header>"),
            std::string::npos)
      << corpo.substr(0, 800);
  // The writer's document whole: its root as written, no declaration.
  EXPECT_EQ(e.XmlEnvio().rfind("<declaracaoPrestacaoServico><RPS><RPSNumero>17</RPSNumero>", 0), 0u)
      << e.XmlEnvio().substr(0, 200);
  EXPECT_TRUE(e.XmlEnvio().ends_with("</declaracaoPrestacaoServico>")) << e.XmlEnvio();
  EXPECT_NE(corpo.find("<GeracaoNFSeRequest xmlns=\"" + std::string(kNameSpaceEsquemaISSCambe) + "\">" +
                       e.XmlEnvio() + "</GeracaoNFSeRequest>"),
            std::string::npos)
      << corpo.substr(0, 800);
  EXPECT_EQ(corpo.find("<Signature"), std::string::npos);
  EXPECT_EQ(e.NumeroNota, "1207");
  EXPECT_EQ(e.Link, "https://nfse.exemplo.gov.br/imprimir?n=1207&c=X9Y8Z7");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "1207");
  ConferirSegredosMascarados();
}

// The range and period queries: the filter and the issuer's registration
// digits, "servicosTomados" always 2; refusals without the range's ends;
// the note found loaded into the note of that number.
TEST_F(ProvedorISSCambe, ConsultasPorFaixaEPorPeriodo) {
  servidor.DefinirRespostaNFSe(200, RespostaCambe(NotaDoSistema()));
  const std::string prestador = "<dadosPrestador><prestadorCMC>123456</prestadorCMC></dadosPrestador>";
  const struct {
    const char* caso;
    TtpConsulta tipo;
    const char* inicial;
    const char* final_;
    vero::rtl::TDateTime de, ate;
    std::vector<std::string> erros;
    std::string mensagem;
  } casos[] = {
      {"a range", TtpConsulta::tcPorFaixa, "10", "20", 0, 0, {},
       "<servicosTomados>2</servicosTomados><faixaNumero><numeroInicial>10</numeroInicial><numeroFinal>20"
       "</numeroFinal><tipoFaixa>1</tipoFaixa></faixaNumero>" + prestador},
      {"no final number", TtpConsulta::tcPorFaixa, "10", "", 0, 0, {"X106"}, ""},
      {"neither number", TtpConsulta::tcPorFaixa, "", "", 0, 0, {"X105"}, ""},
      {"a period", TtpConsulta::tcPorPeriodo, "", "", EncodeDate(2026, 2, 3), EncodeDate(2026, 11, 9), {},
       "<servicosTomados>2</servicosTomados><faixaData><dataInicial>2026-02-03</dataInicial><dataFinal>2026-11-09"
       "</dataFinal><tipoFaixa>1</tipoFaixa></faixaData>" + prestador},
      {"only its start", TtpConsulta::tcPorPeriodo, "", "", EncodeDate(2026, 2, 3), 0, {},
       "<servicosTomados>2</servicosTomados>" + prestador},
  };
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    nfse.NotasFiscais().Clear();
    nfse.NotasFiscais().New().NFSe().Numero = "1207";
    TInfConsultaNFSe& inf = c.InfConsultaNFSe();
    inf.tpConsulta = k.tipo;
    inf.NumeroIniNFSe = k.inicial;
    inf.NumeroFinNFSe = k.final_;
    inf.DataInicial = k.de;
    inf.DataFinal = k.ate;
    const size_t antes = servidor.Pedidos().size();
    provedor->ConsultaNFSe();
    ASSERT_EQ(Codigos(c), k.erros) << ErrosDaRespostaNFSe(c);
    if (!k.erros.empty()) {
      EXPECT_EQ(servidor.Pedidos().size(), antes);
      continue;
    }
    EXPECT_EQ(c.XmlEnvio(), k.mensagem);
    EXPECT_NE(Corpo().find("<ConsultarNFSeRequest xmlns=\"" + std::string(kNameSpaceEsquemaISSCambe) + "\">" +
                           k.mensagem + "</ConsultarNFSeRequest>"),
              std::string::npos)
        << Corpo().substr(0, 800);
    EXPECT_TRUE(c.Sucesso);
    ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().CodigoVerificacao, "X9Y8Z7");
  }
}

// The reply's messages: only the items of its list with a message, the
// code and correction as they came; items under the root count not; a
// damaged answer.
TEST_F(ProvedorISSCambe, MensagensDaResposta) {
  const struct {
    const char* caso;
    std::string resposta;
    std::vector<std::string> erros;
    std::vector<std::string> descricoes;
    std::vector<std::string> correcoes;
  } casos[] = {
      {"the list",
       "<GeracaoNFSeResponse><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>CNPJ invalido"
       "</Mensagem><Correcao>Informe o CNPJ</Correcao></MensagemRetorno><MensagemRetorno><Codigo>E2</Codigo>"
       "<Mensagem></Mensagem></MensagemRetorno><MensagemRetorno><Mensagem>Sem codigo</Mensagem></MensagemRetorno>"
       "</ListaMensagemRetorno></GeracaoNFSeResponse>",
       {"E1", ""}, {"CNPJ invalido", "Sem codigo"}, {"Informe o CNPJ", ""}},
      {"items under the root", "<GeracaoNFSeResponse><MensagemRetorno><Codigo>E1</Codigo><Mensagem>X</Mensagem>"
                               "</MensagemRetorno></GeracaoNFSeResponse>",
       {}, {}, {}},
      {"not XML", "<GeracaoNFSeResponse><ListaMensagemRetorno>", {"X999"}, {}, {}},
  };
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servidor.DefinirRespostaNFSe(200, RespostaCambe(c.resposta));
    Notas({"17"});
    provedor->Emite();
    ASSERT_EQ(Codigos(e), c.erros) << ErrosDaRespostaNFSe(e);
    for (size_t i = 0; i < c.descricoes.size(); ++i) {
      EXPECT_EQ(e.Erros()[i]->Descricao, c.descricoes[i]);
      EXPECT_EQ(e.Erros()[i]->Correcao, c.correcoes[i]);
    }
    // No note came: the list keeps the RPS alone.
    EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  }
}

// At the stand-in's row, which takes the request element as the message
// and answers with the system's note: the emission and the range query
// accepted as its description declares them.
class ProvedorISSCambeRota : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "ISSCambe", .Rota = "isscambe", .SemCertificado = true});
    nfse.Configuracoes().Geral().Emitente().InscMun = "123456";
  }
};

TEST_F(ProvedorISSCambeRota, EmissaoEConsultaPelaDescricao) {
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  provedor->Emite();
  auto pedidos = Pedidos();
  ASSERT_FALSE(pedidos.empty()) << ErrosDaRespostaNFSe(e);
  ConferirPedido(pedidos.back(), "GeracaoNFSe", false);
  EXPECT_NE(std::string(pedidos.back()["corpo"]).find("<auth:username>usuario</auth:username>"), std::string::npos);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "1207");

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  c.InfConsultaNFSe().NumeroIniNFSe = "1200";
  c.InfConsultaNFSe().NumeroFinNFSe = "1210";
  provedor->ConsultaNFSe();
  pedidos = Pedidos();
  ConferirPedido(pedidos.back(), "ConsultarNFSe", false);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  // The note of that number took the answer.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().FindByNFSe("1207")->NFSe().CodigoVerificacao, "X9Y8Z7");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
