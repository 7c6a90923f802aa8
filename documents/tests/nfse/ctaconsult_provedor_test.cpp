// The CTAConsult provider through the factory: against the stand-in's
// CTAConsult route ("executar" with the header and the message as text,
// the header's root by operation, each message judged by xmllint against
// its schema) and on the echo route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/CTAConsult/CTAConsultProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// Namespace of the messages and of the header inside them; the city block passes it on as
// ProXMLNameSpace and HomXMLNameSpace.
constexpr const char* kNS = "http://www.ctaconsult.com/nfse";
// Namespace of the SOAP service itself. It differs from kNS, so a swap of the two would show in
// the checks on the "wsn" declaration and on the root of the message.
constexpr const char* kNSWS = "http://ws.ctaconsult.example/";

// Flattens the list to "code:description" strings, so that one vector comparison covers the number
// of messages, their order and their text.
std::vector<std::string> Mensagens(TNFSeEventoCollection& lista) {
  std::vector<std::string> d;
  for (int i = 0; i < lista.Count(); ++i) d.push_back(lista[i]->Codigo + ":" + lista[i]->Descricao);
  return d;
}

// Builds a SOAP answer whose inner XML is escaped, because the service returns it as text within
// <return>. An entity already in ARetorno is thus escaped twice: "Aliquota &amp; base" has to be
// decoded once as text and once as XML before it reads "Aliquota & base".
std::string Resposta(const std::string& ARetorno) {
  return std::string("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                     "<soap:Body><ns2:executarResponse xmlns:ns2=\"") +
         kNSWS + "\"><return>" + vero::foundation::EscaparTextoXml(ARetorno) +
         "</return></ns2:executarResponse></soap:Body></soap:Envelope>";
}

// PrepararEm has to run first in a test: it creates the provider that Emitir and Cancelar call
// through provedor.
class ProvedorCTAConsult : public TRotaWsdlTeste {
 protected:
  // ACaminho picks the server's route: "ctaconsult" judges and records the requests,
  // "eco-ctaconsult" gives back the answer a test has defined. Production and homologation get the
  // same local address, so AHomologacao changes the environment but not the destination.
  void PrepararEm(const std::string& ACaminho, bool AHomologacao = false) {
    const std::string endereco =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + ACaminho;
    // São Paulo, for its TOM code, which the messages' schemas ask for.
    const std::string cidade = std::string("[3550308]\nNome=Sao Paulo\nUF=SP\nProvedor=CTAConsult\nVersao=1.00\n") +
                               "ProRecepcionar=" + endereco + "\nHomRecepcionar=" + endereco + "\nProNameSpace=" +
                               kNSWS + "\nHomNameSpace=" + kNSWS + "\nProXMLNameSpace=" + kNS + "\nHomXMLNameSpace=" +
                               kNS + "\n";
    Preparar({.Provedor = "CTAConsult", .Versao = "1.00", .LinhasCidade = cidade, .Esquemas = "nfse-ctaconsult",
              .Endereco = endereco},
             AHomologacao);
    // The same number as the section name in the city block above, set before the provider is
    // created.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    // ASSERT_NE needs a function that returns void, which is why this helper hands over the
    // provider through the member.
    ASSERT_NE(provedor, nullptr);
    // Drops what an earlier test recorded, so that the counts and the emptiness checks below see
    // only this test's requests. A file that does not exist is no error for remove.
    std::filesystem::remove(servidor.Pasta() / "nfse_ctaconsult.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_ctaconsult_falhas.json");
    // A fixed clock makes the issue date in the message predictable: 2024-05-01T09:05:03.
    nfse.Relogio = [] { return EncodeDate(2024, 5, 1) + EncodeTime(9, 5, 3, 0); };
    // The token's schema type is 32 characters long.
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = std::string(kChaveAutorizTeste) + "01234567890123456789";
  }
  // Reads the recording anew at each call, so back() gives the latest request as long as there is
  // one.
  std::vector<nlohmann::json> PedidosCTAConsult() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_ctaconsult.jsonl");
  }
  // Adds a note to the list without clearing it, so tests that need exactly one call Clear first.
  // The number replaces the one from the INI file, which lets the same file serve for several
  // distinct RPS.
  void Nota(const std::string& ARps) {
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    ASSERT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/rps-proprios.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    // The deduction's kind the schema asks for (no INI key sets it).
    nota.NFSe().Servico.Valores.TipoDeducao = TTipoDeducao::tdMateriais;
  }
  // An empty ALote brings out the refusal for a missing lot number.
  void Emitir(const std::string& ALote = "8") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
  }
  // Passes number and key as given, even empty, so that a test can leave one out. The date is the
  // day before the fixed clock's, which tells the two apart in the message.
  void Cancelar(const std::string& ANumero, const std::string& AChave) {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroNFSe = ANumero;
    i.ChaveNFSe = AChave;
    i.DataEmissaoNFSe = EncodeDate(2024, 4, 30) + EncodeTime(8, 7, 6, 0);
    provedor->CancelaNFSe();
  }
};

// Sends nothing: checks the type the factory creates, its settings and the tax code conversions.
TEST_F(ProvedorCTAConsult, FabricaConfiguracaoECodigos) {
  PrepararEm("ctaconsult");
  // TributacaoDescricao is called below through the concrete type, the rest through the base
  // pointer.
  auto* cta = dynamic_cast<TVozuNFSeProviderCTAConsult*>(provedor);
  ASSERT_NE(cta, nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAutorizacao);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarUnitario && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteAssincrono || sd.EnviarLoteSincrono || sd.ConsultarLote || sd.ConsultarRps);
  EXPECT_TRUE(provedor->GetConfigMsgDados().ConsultaLoteComNumeroLote);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, kNS);
  // The version comes out as in the city block, and the environment is 1 because PrepararEm was
  // called without homologation.
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            std::string("<cabecalhoNfseLote xmlns=\"") + kNS + "\"><versao>1.00</versao><ambiente>1</ambiente>"
                                                               "</cabecalhoNfseLote>");
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_TRUE(sc.Validar);
  EXPECT_EQ(sc.GerarNFSe, "RecepcaoNFSe_v1.00.xsd");
  EXPECT_EQ(sc.CancelarNFSe, "CancelamentoNFSe_v1.00.xsd");
  // Asterisks instead of a file name, for batch sending and batch query, which the services
  // checked above do not offer.
  EXPECT_EQ(sc.Recepcionar, "***");
  EXPECT_EQ(sc.ConsultarLote, "***");

  using T = TTributacao;
  // Each row has the value, its code and its description, which begins with that same code.
  const struct {
    T valor;
    const char* codigo;
    const char* descricao;
  } casos[] = {{T::ttIsentaISS, "1", "1 - Isenta de ISS"},
               {T::ttImune, "2", "2 - Imune"},
               {T::ttExigibilidadeSusp, "3", "3 - Exigibilidade Susp.Dec.J/Proc.A"},
               {T::ttTributavel, "4", "4 - Tributável"},
               {T::ttNaoIncidencianoMunic, "5", "5 - Não Incidência no Município"},
               {T::ttTributavelSN, "6", "6 - Tributável S.N."},
               {T::ttTributavelFixo, "7", "7 - Tributável Fixo"},
               {T::ttNaoTributavel, "8", "8 - Não Tributável"},
               {T::ttMEI, "9", "9 - Micro Empreendedor Individual(MEI)"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(provedor->TributacaoToStr(c.valor), c.codigo);
    EXPECT_EQ(cta->TributacaoDescricao(c.valor), c.descricao);
    // Starts false, so the check after the conversion proves that the call set it.
    bool ok = false;
    EXPECT_EQ(provedor->StrToTributacao(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok);
  }
  // Starts true for the opposite reason: an unknown code must clear it, while the value returned
  // falls back to ttIsentaISS.
  bool ok = true;
  EXPECT_EQ(provedor->StrToTributacao(ok, "0"), T::ttIsentaISS);
  EXPECT_FALSE(ok);
}

// One RPS, then the cancellation of its note: the two arguments, the
// header's root by operation, each message valid by its schema, the token
// as text.
TEST_F(ProvedorCTAConsult, EmiteECancela) {
  PrepararEm("ctaconsult");
  nfse.NotasFiscais().Clear();
  Nota("10");
  Emitir();
  TWebServices& ws = nfse.WebService();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The count is asserted first because back() on an empty vector is undefined.
  ASSERT_EQ(PedidosCTAConsult().size(), 1u);
  auto p = PedidosCTAConsult().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  EXPECT_EQ(p["raiz_cabecalho"], "cabecalhoNfseLote");
  EXPECT_EQ(p["declaracoes"]["wsn"], kNSWS);
  const std::string msg = p["mensagem"];
  // The text the server received equals the one the provider reports as sent, so escaping it into
  // the SOAP argument changed nothing.
  EXPECT_EQ(msg, ws.Emite.XmlEnvio());
  // rfind from position 0 is a "starts with" test. The municipality goes out as 7107, not as the
  // configured 3550308, and the quote, ampersand and less-than sign in the token are escaped once.
  EXPECT_EQ(msg.rfind(std::string("<nfseLote xmlns=\"") + kNS +
                          "\"><codigoMunicipio>7107</codigoMunicipio><dtEmissao>2024-05-01T09:05:03</dtEmissao>"
                          "<notaIntermediada>2</notaIntermediada><autenticacao><token>AutorizQ7&quot;&amp;&lt;"
                          "01234567890123456789</token></autenticacao><prestador>",
                      0),
            0u)
      << msg.substr(0, 500);
  EXPECT_EQ(msg.find("<nfse>"), std::string::npos);
  // The server chooses the number, so only its length is checked and the values below are derived
  // from it.
  EXPECT_EQ(ws.Emite.NumeroNota.size(), 4u);
  const std::string numero = ws.Emite.NumeroNota;
  EXPECT_EQ(ws.Emite.Protocolo, "P" + numero);
  EXPECT_EQ(ws.Emite.Situacao, "100");
  EXPECT_EQ(ws.Emite.CodigoVerificacao, "CS" + numero);
  EXPECT_EQ(ws.Emite.Link, "https://ctaconsult.example/pdf?n=" + numero + "&k=CS" + numero);

  Cancelar(numero, "CS" + numero);
  TNFSeCancelaNFSeResponse& k = ws.CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosCTAConsult().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  // The same header under the cancellation's root, its content kept.
  EXPECT_EQ(p["cabecalho"], std::string("<cabecalhoCancelamentoNfseLote xmlns=\"") + kNS +
                                "\"><versao>1.00</versao><ambiente>1</ambiente></cabecalhoCancelamentoNfseLote>");
  // The date given in Cancelar, not the clock's 2024-05-01.
  EXPECT_NE(p["mensagem"].get<std::string>().find("<dtEmissao>2024-04-30T08:07:06</dtEmissao>"), std::string::npos);
  EXPECT_EQ(k.Protocolo, "C" + numero);
  EXPECT_EQ(k.Situacao, "200");
  // The server remembers the first cancellation, so repeating it is refused.
  Cancelar(numero, "CS" + numero);
  EXPECT_EQ(Mensagens(k.Erros()), std::vector<std::string>{"E2:Nota nao encontrada"});

  ConferirSegredosMascarados();
}

// First the refusals the provider makes on its own, then one that comes from the system, then the
// homologation header.
TEST_F(ProvedorCTAConsult, RecusasEAmbiente) {
  PrepararEm("ctaconsult");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10");
  Nota("11");
  Emitir();
  EXPECT_EQ(Mensagens(ws.Emite.Erros()),
            std::vector<std::string>{
                "X003:Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2"});
  nfse.NotasFiscais().Clear();
  Nota("10");
  Emitir("");
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"X111:Número do Lote não informado."});
  // With the number filled the key is still asked for; with both, the date.
  Cancelar("5", "");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{"X118:Chave da NFSe não informada."});
  Cancelar("", "K");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{"X108:Número da NFSe não informado."});
  // Filled by hand because Cancelar would set a date; 0 is the empty one.
  TInfCancelamento& i = ws.CancelaNFSe.InfCancelamento();
  i.NumeroNFSe = "5";
  i.ChaveNFSe = "K";
  i.DataEmissaoNFSe = 0;
  provedor->CancelaNFSe();
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()),
            std::vector<std::string>{"X122:Data Emissão da NFSe não informada."});
  // None of the five refused calls above reached the server. This has to stand before the next
  // Emitir, which does send.
  EXPECT_TRUE(PedidosCTAConsult().empty());

  // A token the system does not know.
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = "0123456789012345678901234567890X";
  // Note "10" is still in the list and the lot is "8" again by default. The token has the 32
  // characters the schema wants, so it is refused for its value and not for its length.
  Emitir();
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"E1:Token invalido"});

  // A second preparation replaces the provider; its header now carries environment 2.
  PrepararEm("eco-ctaconsult", true);
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<ambiente>2</ambiente>"), std::string::npos);
}

// The answers the system may give.
TEST_F(ProvedorCTAConsult, Respostas) {
  PrepararEm("eco-ctaconsult");
  TWebServices& ws = nfse.WebService();
  // An expected list of just "X999" is a marker: the loop then compares the code alone and leaves
  // the text free.
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros;
  } casos[] = {
      {"errors in their list",
       Resposta("<retornoNfseLote><erros><erro><codigo>E7</codigo><descricao>Aliquota &amp; base</descricao></erro>"
                "<erro><codigo>E8</codigo><descricao>CNAE</descricao></erro></erros></retornoNfseLote>"),
       {"E7:Aliquota & base", "E8:CNAE"}},
      {"errors without their list",
       Resposta("<retornoNfseLote><erro><codigo>E9</codigo><descricao>Sem lista</descricao></erro>"
                "</retornoNfseLote>"),
       {"E9:Sem lista"}},
      {"no answer element", Resposta("<outro/>"), {"X999"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    Nota("10");
    // Defined before Emitir, which receives it as its answer. The HTTP status is 200 in these
    // cases too, so the failure must be read from the body.
    servidor.DefinirRespostaNFSe(200, c.corpo);
    Emitir();
    EXPECT_FALSE(ws.Emite.Sucesso);
    std::vector<std::string> erros = Mensagens(ws.Emite.Erros());
    if (c.erros == std::vector<std::string>{"X999"}) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].substr(0, 5), "X999:");
    } else {
      EXPECT_EQ(erros, c.erros);
    }
  }
  // A cancellation answer has its own root element; with a protocol and no error in it, it counts
  // as success.
  servidor.DefinirRespostaNFSe(200, Resposta("<retornoCancelamentoNfseLote><protocolo>77</protocolo>"
                                             "<codigoStatus>200</codigoStatus></retornoCancelamentoNfseLote>"));
  Cancelar("5", "K");
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(ws.CancelaNFSe.Protocolo, "77");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
