// The SiapSistemas provider through the factory against the stand-in's
// "siapsistemas" row (its own description for a city whose alias is
// "CidadeTeste"), and its batch message built from the family's
// parameters.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/SiapSistemas/SiapSistemasProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// The header exactly as it must appear in the envelope. It is matched as literal text, so a change
// in spacing, order or namespace placement fails the searches below.
const std::string kCabecalho =
    "<nfse:Cabecalho xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Versao>1.0</Versao>"
    "<versaoDados>2.03</versaoDados></nfse:Cabecalho>";

// Narrows the shared route fixture to this provider, version and route, leaving the city's alias
// as the one thing a test can vary.
class ProvedorSiapSistemas : public TRotaWsdlTeste {
 protected:
  // An empty alias drops the whole "Params" line instead of sending an empty value. The base call
  // is qualified because this method hides the one of the same name.
  void Preparar(const std::string& AAlias = "CidadeTeste") {
    TRotaWsdlTeste::Preparar({.Provedor = "SiapSistemas", .Versao = "2.03", .Rota = "siapsistemas",
                              .LinhasCidade = AAlias.empty() ? "" : "Params=AliasCidade:" + AAlias + "\n"});
  }
};

// Goes through three ways of issuing, then a batch query and a cancellation, on one component. The
// alias shapes each request: the namespace is alias + "RPS", and the action adds "action/" and the
// upper-case operation, as in "CidadeTesteRPSaction/AGERARNFSE.Execute".
TEST_F(ProvedorSiapSistemas, EmissoesPeloApelidoDaCidade) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSiapSistemas203*>(provedor), nullptr);
  // The program's own schema check is off, so the schema verdicts used below are those the server
  // records with each request.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_FALSE(provedor->GetConfigGeral().ConsultarNFSeAposCancelar);
  TWebServices& ws = nfse.WebService();
  const struct {
    TmodoEnvio modo;
    const char* operacao;
    const char* acao;
    const char* raiz;
  } casos[] = {
      {TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps", "ARECEPCIONARLOTERPS.Execute", "Enviarloterpsenvio"},
      {TmodoEnvio::meLoteSincrono, "RecepcionarLoteRpsSincrono", "ARECEPCIONARLOTERPSSINCRONO.Execute",
       "Enviarloterpssincronoenvio"},
      {TmodoEnvio::meUnitario, "GerarNfse", "AGERARNFSE.Execute", "Gerarnfseenvio"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    // Single issuing takes one note; the batch modes get two.
    if (c.modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    // Holds the characters that separate correct escaping from none or double: the quotes stay,
    // while "&" and "<" are escaped once.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    // The same response object serves every round, so it is cleared before the new mode and batch
    // number are set.
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    // Checked first because calling back() on an empty list is undefined.
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["recusa"], "");
    // Fails on an explicit false alone, so a part without a verdict passes.
    for (const auto& parte : p["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
    EXPECT_EQ(p["soapaction"], std::string("CidadeTesteRPSaction/") + c.acao);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:nfse=\"CidadeTesteRPS\""), std::string::npos) << corpo;
    // Header and message unescaped, one straight after the other.
    const std::string op = std::string(c.operacao) + ".Execute";
    EXPECT_NE(corpo.find("<nfse:" + op + ">" + kCabecalho + "<nfse:" + c.raiz +
                         " xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("</nfse:" + std::string(c.raiz) + "></nfse:" + op + ">"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << corpo;
    // The first "&lt;" in the body must be the one from the description. If the header or the
    // message had been escaped as a whole, an earlier one would be found.
    EXPECT_EQ(corpo.find("&lt;"), corpo.find("&lt;dois")) << corpo;
  }
  EXPECT_EQ(ws.Emite.Erros().Count(), 0);

  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  auto p = Pedidos().back();
  EXPECT_EQ(p["soapaction"], "CidadeTesteRPSaction/ACONSULTARLOTERPS.Execute");
  EXPECT_NE(std::string(p["corpo"]).find(kCabecalho + "<nfse:Consultarloterpsenvio "), std::string::npos);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "");
  // Header and message; the count is asserted before the second is indexed.
  ASSERT_EQ(p["partes"].size(), 2u);
  // Stricter than in the issuing loop: the message must have been judged and found valid.
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["soapaction"], "CidadeTesteRPSaction/ACANCELARNFSE.Execute");
  // The family writes the cancellation under its ABRASF root.
  EXPECT_NE(std::string(p["corpo"]).find(kCabecalho + "<CancelarNfseEnvio xmlns="), std::string::npos);
  ConferirSegredosMascarados();
}

// Without an alias the namespace is "RPS" and the actions start with
// "RPSaction/" (the stand-in, made for one alias, refuses it).
TEST_F(ProvedorSiapSistemas, SemApelido) {
  Preparar("");
  TWebServices& ws = nfse.WebService();
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  // The request is recorded even though the server refuses it, which lets its action and namespace
  // be examined.
  ASSERT_FALSE(Pedidos().empty());
  const auto p = Pedidos().back();
  EXPECT_EQ(p["soapaction"], "RPSaction/ACONSULTARLOTERPS.Execute");
  EXPECT_NE(std::string(p["corpo"]).find("xmlns:nfse=\"RPS\""), std::string::npos);
  EXPECT_FALSE(ws.ConsultaLoteRps.Sucesso);
}

// Makes the protected message builder callable and inherits the constructors, so Criar can build
// it like the real provider.
class TSiapSistemasAberto : public TVozuNFSeProviderSiapSistemas203 {
 public:
  using TVozuNFSeProviderSiapSistemas203::GerarMsgDadosEmitir;
  using TVozuNFSeProviderSiapSistemas203::TVozuNFSeProviderSiapSistemas203;
};

// The batch: number, the "Cnpj" wrapping the issuer's "Cnpj", the
// registration, the count, the list, Id and version, no Prestador and no
// attribute on LoteRps; the other modes put the root around the RPS.
TEST_F(ProvedorSiapSistemas, MensagemDoLote) {
  // Sets up the city and the issuer first; the provider created next works on the same component.
  Preparar();
  auto prov = TVozuNFSeXProvider::Criar<TSiapSistemasAberto>(&nfse);
  Notas({"17", "18"});
  // The tag handed in is the same for every mode, so the root does not vary here. The mode decides
  // just whether the RPS are wrapped in a LoteRps.
  const struct {
    TmodoEnvio modo;
    std::string esperado;
  } casos[] = {
      {TmodoEnvio::meLoteAssincrono,
       "<nfse:Enviarloterpsenvio xmlns=\"n\"><LoteRps><NumeroLote>7&amp;8</NumeroLote><Cnpj><Cnpj>11222333000181</Cnpj>"
       "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps><Rps/><Rps/>"
       "</ListaRps><Id>Lote_7&amp;8</Id><Versao>2.00</Versao></LoteRps></nfse:Enviarloterpsenvio>"},
      {TmodoEnvio::meLoteSincrono,
       "<nfse:Enviarloterpsenvio xmlns=\"n\"><LoteRps><NumeroLote>7&amp;8</NumeroLote><Cnpj><Cnpj>11222333000181</Cnpj>"
       "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps><Rps/><Rps/>"
       "</ListaRps><Id>Lote_7&amp;8</Id><Versao>2.00</Versao></LoteRps></nfse:Enviarloterpsenvio>"},
      {TmodoEnvio::meTeste, "<nfse:Enviarloterpsenvio xmlns=\"n\"><Rps/><Rps/></nfse:Enviarloterpsenvio>"},
      {TmodoEnvio::meUnitario, "<nfse:Enviarloterpsenvio xmlns=\"n\"><Rps/><Rps/></nfse:Enviarloterpsenvio>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    TNFSeEmiteResponse r;
    r.ModoEnvio = c.modo;
    // Passed raw to show the escaping in both places it is used: the number "7&amp;8" and the id
    // "Lote_7&amp;8".
    r.Lote = "7&8";
    TNFSeParamsResponse p;
    p.TagEnvio = "nfse:Enviarloterpsenvio";
    // Starts with a space because it is joined directly to the tag name.
    p.NameSpace = " xmlns=\"n\"";
    // Ready-made XML, which must go into the message as it is, without escaping.
    p.Xml = "<Rps/><Rps/>";
    prov->GerarMsgDadosEmitir(r, p);
    EXPECT_EQ(r.XmlEnvio(), c.esperado);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
