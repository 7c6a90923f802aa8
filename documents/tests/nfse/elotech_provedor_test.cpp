// The EloTech provider through the factory against the stand-in's
// WSDL-driven route with Ponta Grossa's WSDL (row "elotech"): each message
// is the SOAP body itself, judged by the EloTech schema, and names the
// requester instead of the provider block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/EloTech/EloTechProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kRequerente = "<IdentificacaoRequerente><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                                "<InscricaoMunicipal>12345</InscricaoMunicipal>"
                                "<Senha>s&quot;e&amp;n&lt;ha</Senha><Homologa>";

class EloTechProvedor : public ::testing::Test {
 protected:
  void Preparar(bool homologacao = false) {
    nfse = std::make_unique<TVozuNFSeX>();
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    // It presents no client certificate: the stand-in's port that asks for none.
    const std::string url = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/elotech";
    ini << "[4119905]\nNome=Ponta Grossa\nUF=PR\nProvedor=EloTech\nProRecepcionar=" << url
        << "\nHomRecepcionar=" << url << "/hom\n";
    ini.close();
    PrepararComponenteNFSe(*nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    nfse->Configuracoes().Geral().Emitente().WSSenha = "s\"e&n<ha";
    nfse->Configuracoes().Geral().SetCodigoMunicipio(4119905);
    provedor = dynamic_cast<TVozuNFSeProviderEloTech203*>(nfse->Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Emitir(TmodoEnvio modo) {
    nfse->NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse->NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.CodigoMunicipio = "4119905";
      nota.Servico.MunicipioIncidencia = 4119905;
      nota.Tomador.Endereco.CodigoMunicipio = "4119905";
      // It details the service in items.
      TItemServicoCollectionItem& it = *nota.Servico.ItemServico.New();
      it.ItemListaServico = "01.07";
      it.CodigoCnae = "6201501";
      it.Descricao = "Item <1> & \"2\"";
      it.Tributavel = TnfseSimNao::snSim;
      it.Quantidade = 2;
      it.ValorUnitario = 12.5;
      it.ValorTotal = 25;
    }
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    e.ModoEnvio = modo;
    e.Lote = "12";
    provedor->Emite();
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  // The message as it went, the SOAP body's content.
  static std::string Mensagem(const nlohmann::json& p) {
    const std::string corpo = p["corpo"];
    const size_t ini = corpo.find("<soapenv:Body>") + 14, fim = corpo.rfind("</soapenv:Body>");
    return corpo.substr(ini, fim - ini);
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-elotech"};
  std::string pastaServidor;
  std::unique_ptr<TVozuNFSeX> nfse;
  TVozuNFSeProviderEloTech203* provedor = nullptr;
};

// Both batches: the root, then the requester, then the batch with CpfCnpj
// and the registration directly in it; the route finds the operation by
// the body element and judges the whole message with the schema. The
// password's quote, "&" and "<" arrive as text.
TEST_F(EloTechProvedor, LotesComORequerenteSemPrestadorNoEsquema) {
  Preparar();
  const struct {
    TmodoEnvio modo;
    const char* operacao;
    const char* raiz;
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "EnviarLoteRps", "EnviarLoteRpsEnvio"},
               {TmodoEnvio::meLoteSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Emitir(c.modo);
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Lote, "12");
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    const std::string m = Mensagem(p);
    const std::string inicio = std::string("<") + c.raiz +
                               " xmlns=\"http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd\">" + kRequerente +
                               "false</Homologa></IdentificacaoRequerente><LoteRps versao=\"2.03\"><NumeroLote>12"
                               "</NumeroLote><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                               "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps>";
    EXPECT_EQ(m.substr(0, inicio.size()), inicio) << m;
    // The provider block only inside the RPS.
    EXPECT_GT(m.find("<Prestador>"), m.find("<ListaRps>")) << m;
    EXPECT_EQ(m.find("<LoteRps Id"), std::string::npos);
    // No operation element around the message, no action.
    EXPECT_NE(std::string(p["corpo"]).find("<soapenv:Body><" + std::string(c.raiz) + " "), std::string::npos);
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  }
}

// The environment flag, in lower case.
TEST_F(EloTechProvedor, HomologaSegueOAmbiente) {
  for (bool hom : {false, true}) {
    SCOPED_TRACE(hom);
    Preparar(hom);
    TNFSeConsultaLoteRpsResponse& r = nfse->WebService().ConsultaLoteRps;
    r.Protocolo = "1";
    r.Lote = "12";
    provedor->ConsultaLoteRps();
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "ConsultarLoteRps");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string m = Mensagem(p);
    // The batch query: requester and number, no protocol.
    EXPECT_NE(m.find(kRequerente + (hom ? "true" : "false") + "</Homologa></IdentificacaoRequerente>"
                                                                  "<NumeroLote>12</NumeroLote></ConsultarLoteRpsEnvio>"),
              std::string::npos)
        << m;
    EXPECT_EQ(m.find("Protocolo"), std::string::npos);
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    ASSERT_EQ(r.Resumos().Count(), 1);
    EXPECT_EQ(r.Resumos()[0]->NumeroNota, "345");
  }
}

// The query by RPS names the requester after the RPS; the cancellation puts
// the key between the note's identification and the code, without the
// verification code the family asks for, and its answer is read by its own
// levels.
TEST_F(EloTechProvedor, ConsultaPorRpsECancelamento) {
  Preparar();
  TNFSeConsultaNFSeporRpsResponse& rps = nfse->WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfseRps");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_NE(Mensagem(p).find("</IdentificacaoRps>" + kRequerente), std::string::npos) << Mensagem(p);
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);

  TNFSeCancelaNFSeResponse& c = nfse->WebService().CancelaNFSe;
  c.InfCancelamento().NumeroNFSe = "345";
  c.InfCancelamento().CodCancelamento = "1";
  c.InfCancelamento().CodVerificacao = "AB12CD34";
  c.InfCancelamento().ChaveNFSe = "  0123456789abcdef0123456789ABCDEF ";
  provedor->CancelaNFSe();
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string m = Mensagem(p);
  EXPECT_NE(m.find("<CodigoMunicipio>4119905</CodigoMunicipio></IdentificacaoNfse>"
                   "<ChaveAcesso>0123456789abcdef0123456789ABCDEF</ChaveAcesso><CodigoCancelamento>1"),
            std::string::npos)
      << m;
  EXPECT_EQ(m.find("CodigoVerificacao"), std::string::npos);
  EXPECT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  TRetCancelamento& ret = c.RetCancelamento();
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", ret.DataHora), "2026-12-29 10:00:00");
  EXPECT_EQ(ret.Pedido().CodCancel, "1");
  EXPECT_EQ(ret.Pedido().IdentificacaoNfse.NumeroNFSe, "345");
  EXPECT_EQ(ret.Pedido().IdentificacaoNfse.CNPJ, "11222333000181");
  EXPECT_EQ(ret.Pedido().IdentificacaoNfse.CodigoMunicipio, "4119905");
}

// The cancellation answer's levels, each missing one its error.
TEST_F(EloTechProvedor, RespostaDoCancelamentoNivelANivel) {
  Preparar();
  class TAberto : public TVozuNFSeProviderEloTech203 {
   public:
    using TVozuNFSeProviderEloTech203::TVozuNFSeProviderEloTech203;
    using TVozuNFSeProviderEloTech203::TratarRetornoCancelaNFSe;
  };
  auto aberto = TVozuNFSeXProvider::Criar<TAberto>(nfse.get());
  const std::string ns = " xmlns=\"" + std::string(kNameSpaceEloTech) + "\"";
  const struct {
    std::string resposta;
    std::string codigo;
  } casos[] = {
      {"", "X201"},
      {"<CancelarNfseResposta" + ns + "/>", "X209"},
      {"<CancelarNfseResposta" + ns + "><tcRetCancelamento/></CancelarNfseResposta>", "X210"},
      {"<CancelarNfseResposta" + ns + "><tcRetCancelamento><NfseCancelamento/></tcRetCancelamento>"
       "</CancelarNfseResposta>", "X204"},
      {"<CancelarNfseResposta" + ns + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
       "<Mensagem>Nota inexistente</Mensagem></MensagemRetorno></ListaMensagemRetorno></CancelarNfseResposta>", "E1"},
      {"<CancelarNfseResposta", "X999"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    TNFSeCancelaNFSeResponse r;
    r.SetXmlRetorno(c.resposta);
    aberto->TratarRetornoCancelaNFSe(r);
    ASSERT_GE(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.codigo) << ErrosDaRespostaNFSe(r);
  }
}

// Its own codes: regime "7" is Simples Nacional and back; an unknown
// regime writes nothing; three deduction kinds have letters.
TEST_F(EloTechProvedor, CodigosProprios) {
  Preparar();
  using R = TnfseRegimeEspecialTributacao;
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retSimplesNacional), "7");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retLucroReal), "");
  bool ok = false;
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "7"), R::retSimplesNacional);
  EXPECT_TRUE(ok);
  provedor->StrToRegimeEspecialTributacao(ok, "9");
  EXPECT_FALSE(ok);
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retNenhum), "Nenhum");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retSimplesNacional), "7 - Optante pelo Simples Nacional");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retEstimativa), "2 - Estimativa");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retLucroReal), "");
  EXPECT_EQ(provedor->TipoDeducaoToStr(static_cast<TTipoDeducao>(1)), "M");
  EXPECT_EQ(provedor->TipoDeducaoToStr(static_cast<TTipoDeducao>(2)), "S");
  EXPECT_EQ(provedor->TipoDeducaoToStr(static_cast<TTipoDeducao>(8)), "E");
  EXPECT_EQ(provedor->TipoDeducaoToStr(static_cast<TTipoDeducao>(3)), "");
  EXPECT_EQ(provedor->StrToTipoDeducao(ok, "E"), static_cast<TTipoDeducao>(8));
  EXPECT_TRUE(ok);
  // Settings beside them.
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_FALSE(provedor->GetConfigGeral().ServicosDisponibilizados.EnviarUnitario);
  EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "nfse_v2_03.xsd");
  // No unitary generation in the client either.
  auto ws = provedor->CriarServiceClient(TMetodo::tmGerar);
  EXPECT_THROW(ws->GerarNFSe("", "<M/>"), std::exception);
}

// The answer's clean-up: every declaration, unneeded prefixes, a bare "&".
TEST_F(EloTechProvedor, LimpezaDaResposta) {
  Preparar();
  auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
  EXPECT_EQ(ws->TratarXmlRetornado("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                   "<?xml version=\"1.0\"?><ns2:R xmlns:ns2=\"urn:x\">  <ns2:M>A &amp;amp; B</ns2:M>\n"
                                   "</ns2:R></soap:Body></soap:Envelope>"),
            "<R xmlns:ns2=\"urn:x\"><M>A &amp;amp; B</M></R>");
  // An answer escaped in the body: decoded, its bare "&" escaped again.
  EXPECT_EQ(ws->TratarXmlRetornado("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                   "<R>&lt;?xml version=\"1.0\"?&gt;&lt;M&gt;A &amp; B&lt;/M&gt;</R>"
                                   "</soap:Body></soap:Envelope>"),
            "<R><M>A &amp; B</M></R>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
