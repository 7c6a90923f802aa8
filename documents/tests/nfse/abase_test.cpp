// The ABase provider through the factory against the stand-in's "abase"
// row (its four operations with the "nfs"-prefixed arguments, the ABRASF
// 2.01 schema on every message, xmlsec1 on the signed ones), and its own
// reading of the query by RPS.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/ABase/ABaseProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kServico = "urn:vero:abase/NFSeWS";
const std::string kMensagens = "http://www.abrasf.org.br/nfse.xsd";

class ProvedorABase : public TRotaWsdlTeste {
 protected:
  void Preparar(const std::string& versao = "2.01") {
    TRotaWsdlTeste::Preparar({.Provedor = "ABase",
                              .Versao = versao,
                              .Rota = "abase",
                              .LinhasCidade = "ProNameSpace=" + kServico + "\nHomNameSpace=" + kServico +
                                              "\nProXMLNameSpace=" + kMensagens + "\nHomXMLNameSpace=" + kMensagens +
                                              "\n",
                              // The provider validates with the ABRASF 2.01 schema under its own name.
                              .EsquemaABRASF = "nfse_v2_01.xsd",
                              // It presents no client certificate.
                              .SemCertificado = true});
  }
};

// Whatever the configured layout version, an ABase city without the own
// API gets the 2.01 provider, with the city's message namespace in the
// header.
TEST_F(ProvedorABase, FactoryMakesTheUnitForAnyVersion) {
  for (const char* versao : {"2.01", "1.00", "2.04"}) {
    SCOPED_TRACE(versao);
    Preparar(versao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderABase201*>(provedor), nullptr);
    EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
              "<cabecalho versao=\"2.01\" xmlns=\"" + kMensagens + "\"><versaoDados>2.01</versaoDados></cabecalho>");
    const TConfigGeral& g = provedor->GetConfigGeral();
    EXPECT_FALSE(g.UseCertificateHTTP);
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
    EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
    EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
    const auto& s = g.ServicosDisponibilizados;
    EXPECT_FALSE(s.EnviarLoteSincrono || s.EnviarUnitario || s.ConsultarFaixaNfse || s.ConsultarServicoPrestado ||
                 s.ConsultarServicoTomado || s.SubstituirNfse);
    EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarLote && s.ConsultarRps && s.CancelarNfse);
  }
}

// A city that names another message namespace has it on every message and
// in the header.
TEST(ABaseNameSpace, TheCitysMessageNameSpaceReachesMessagesAndHeader) {
  vero::testsupport::TToolSandbox pasta{"vero-nfse-abase-ns"};
  std::ofstream(pasta.Path("servicos.ini"))
      << "[3000001]\nNome=Cidade Teste\nUF=RS\nProvedor=ABase\nVersao=2.01\nProRecepcionar=http://127.0.0.1:1/x\n"
         "ProXMLNameSpace=http://abase.exemplo/nfse.xsd\n";
  TVozuNFSeX nfse;
  PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), "", false);
  nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
  nfse.CriarProvedor();
  auto* p = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetConfigMsgDados().LoteRps.NameSpace, "http://abase.exemplo/nfse.xsd");
  EXPECT_EQ(p->GetConfigMsgDados().CancelarNFSe.NameSpace, "http://abase.exemplo/nfse.xsd");
  EXPECT_NE(p->GetConfigMsgDados().Cabecalho.find("xmlns=\"http://abase.exemplo/nfse.xsd\""), std::string::npos);
}

TEST_F(ProvedorABase, BatchQueriesAndCancellationPassTheRouteSchemaAndSignatures) {
  Preparar();
  Notas({"101", "102"});
  for (int i = 0; i < 2; ++i) nfse.NotasFiscais().Items(i).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "77";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "AB202612290001");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodigoVerificacao, "AB12CD34");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.CancelaNFSe.DataCanc), "2026-12-30 09:00");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  const struct {
    const char* operacao;
    bool assinado;
  } esperados[] = {{"RecepcionarLoteRps", true}, {"ConsultaLoteRps", false}, {"ConsultaNfseRps", false},
                   {"CancelaNfse", true}};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], kServico + "/" + esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kServico + "}" + esperados[i].operacao);
    // Both escaped: the message starts with "&lt;" and no ">" of it is raw.
    const std::string corpo = pedidos[i]["corpo"];
    const size_t ini = corpo.find("<nfs:nfseDadosMsg>");
    const size_t fim = corpo.find("</nfs:nfseDadosMsg>");
    ASSERT_NE(ini, std::string::npos) << corpo;
    ASSERT_NE(fim, std::string::npos) << corpo;
    const std::string dados = corpo.substr(ini + 18, fim - ini - 18);
    EXPECT_EQ(dados.rfind("&lt;", 0), 0u) << dados.substr(0, 80);
    EXPECT_EQ(dados.find('>'), std::string::npos) << dados.substr(0, 200);
    EXPECT_NE(corpo.find("<nfs:nfseCabecMsg>&lt;cabecalho versao=\"2.01\""), std::string::npos) << corpo.substr(0, 400);
  }
  // The caller's text arrives as text.
  const std::string lote = pedidos[0]["partes"][1]["xml"];
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << lote.substr(0, 600);
  ConferirSegredosMascarados();
}

// The client has no synchronous nor unit emission: nothing is sent.
TEST_F(ProvedorABase, SynchronousAndUnitEmissionAreNotOffered) {
  for (TmodoEnvio modo : {TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    Preparar();
    Notas({"101"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Lote = "78";
    e.ModoEnvio = modo;
    try {
      provedor->Emite();
      EXPECT_FALSE(e.Sucesso);
      EXPECT_NE(ErrosDaRespostaNFSe(e), "");
    } catch (const std::exception& ex) {
      EXPECT_NE(std::string(ex.what()).find("não implementado"), std::string::npos) << ex.what();
    }
    EXPECT_TRUE(Pedidos().empty());
  }
}

// The query by RPS's own reading, reached directly.
class TABaseAberto : public TVozuNFSeProviderABase201 {
 public:
  using TVozuNFSeProviderABase201::TVozuNFSeProviderABase201;
  using TVozuNFSeProviderABase201::TratarRetornoConsultaNFSeporRps;
};

TEST(ABaseRetorno, QueryByRpsCases) {
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  const auto nfse = [](const char* numero, const char* rps) {
    return std::string("<Nfse><InfNfse><Numero>") + numero +
           "</Numero><CodigoVerificacao>CV1</CodigoVerificacao><DataEmissao>2026-12-29T10:20:30</DataEmissao>"
           "<IdentificacaoRps><Numero>" +
           rps + "</Numero></IdentificacaoRps></InfNfse></Nfse>";
  };
  const std::string cancelada =
      "<NfseCancelamento><ConfirmacaoCancelamento><DataHora>2026-12-30T08:00:00</DataHora></ConfirmacaoCancelamento>"
      "</NfseCancelamento>";
  const std::string erro =
      "<ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>RPS inexistente</Mensagem>"
      "</MensagemRetorno></ListaMensagemRetorno>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    const char* numero;    // NumeroNota read
    const char* situacao;  // DescSituacao
    const char* rpsCarregado;  // the RPS whose note took the NFS-e; "" none, "novo" a new note
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", "", "", ""},
      {"sem CompNfse", "<ConsultarNfseRpsResposta" + ns + ">" + erro + "</ConsultarNfseRpsResposta>",
       "E4 RPS inexistente\nX203 Não foi retornado nenhuma NFSe.\n", "", "", ""},
      {"CompNfse sem Nfse", "<ConsultarNfseRpsResposta" + ns + "><CompNfse/></ConsultarNfseRpsResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n", "", "", ""},
      {"Nfse sem InfNfse", "<ConsultarNfseRpsResposta" + ns + "><CompNfse><Nfse/></CompNfse></ConsultarNfseRpsResposta>",
       "", "", "", ""},
      {"direto na raiz", "<ConsultarNfseRpsResposta" + ns + "><CompNfse>" + nfse("345", "102") +
                             "</CompNfse></ConsultarNfseRpsResposta>",
       "", "345", "", "102"},
      {"na ListaNfse", "<ConsultarNfseRpsResposta" + ns + "><ListaNfse><CompNfse>" + nfse("346", "101") +
                           "</CompNfse></ListaNfse></ConsultarNfseRpsResposta>",
       "", "346", "", "101"},
      {"cancelada", "<ConsultarNfseRpsResposta" + ns + "><CompNfse>" + nfse("345", "101") + cancelada +
                        "</CompNfse></ConsultarNfseRpsResposta>",
       "", "345", "Nota Cancelada", "101"},
      {"RPS de ninguém", "<ConsultarNfseRpsResposta" + ns + "><CompNfse>" + nfse("900", "999") +
                             "</CompNfse></ConsultarNfseRpsResposta>",
       "", "900", "", "novo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX componente;
    for (const char* rps : {"101", "102"}) PreencherRpsComponente(componente.NotasFiscais().New().NFSe(), rps);
    auto p = TVozuNFSeXProvider::Criar<TABaseAberto>(&componente);
    TNFSeConsultaNFSeporRpsResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaNFSeporRps(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(r.NumeroNota, c.numero);
    EXPECT_EQ(r.DescSituacao, c.situacao);
    const std::string alvo = c.rpsCarregado;
    ASSERT_EQ(componente.NotasFiscais().Count(), alvo == "novo" ? 3 : 2);
    int comNFSe = 0;
    for (int i = 0; i < componente.NotasFiscais().Count(); ++i) {
      const TNotaFiscal& n = componente.NotasFiscais().Items(i);
      if (n.XmlNfse.find("<CompNfse>") == std::string::npos) continue;
      ++comNFSe;
      const std::string rps = n.NFSe().IdentificacaoRps.Numero;
      if (alvo == "novo")
        EXPECT_TRUE(rps != "101" && rps != "102") << rps;
      else
        EXPECT_EQ(rps, alvo);
    }
    EXPECT_EQ(comNFSe, alvo.empty() ? 0 : 1);
  }
}

// A note already holding the NFS-e number is found by it before its RPS.
TEST(ABaseRetorno, TheNoteWithTheNFSeNumberTakesItFirst) {
  TVozuNFSeX componente;
  PreencherRpsComponente(componente.NotasFiscais().New().NFSe(), "101");
  PreencherRpsComponente(componente.NotasFiscais().New().NFSe(), "102");
  componente.NotasFiscais().Items(1).NFSe().Numero = "345";
  auto p = TVozuNFSeXProvider::Criar<TABaseAberto>(&componente);
  TNFSeConsultaNFSeporRpsResponse r;
  r.SetXmlRetorno(
      "<ConsultarNfseRpsResposta><CompNfse><Nfse><InfNfse><Numero>345</Numero><IdentificacaoRps><Numero>101</Numero>"
      "</IdentificacaoRps></InfNfse></Nfse></CompNfse></ConsultarNfseRpsResposta>");
  p->TratarRetornoConsultaNFSeporRps(r);
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "");
  ASSERT_EQ(componente.NotasFiscais().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TNotaFiscal& n = componente.NotasFiscais().Items(i);
    EXPECT_EQ(n.XmlNfse.find("<CompNfse>") != std::string::npos, n.NFSe().IdentificacaoRps.Numero == "102") << i;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
