#pragma once
// A city of an ABRASF 2.0x provider on a stand-in row with the system's
// schema where the provider reads it, and the round of services most of
// those providers offer (emission three ways, batch, RPS and range
// queries, cancellation), each of which must succeed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {

inline const std::string kEsquemasMunicipais = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";

class TServicosRotaTeste : public TRotaWsdlTeste {
 protected:
  // The city, and the system's schema as the provider's "nfse.xsd".
  void Cidade(const TCidadeRota& cidade, const std::string& esquema, bool homologacao = false) {
    Preparar(cidade, homologacao);
    // No schema: the provider does not judge its messages itself.
    if (esquema.empty()) {
      provedor->GetConfigSchemas().Validar = false;
      return;
    }
    const std::string destino = pasta.Path("Schemas/" + cidade.Provedor + "/" + cidade.Versao);
    std::filesystem::create_directories(destino);
    const auto sobrescrever = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(kEsquemasMunicipais + esquema, destino + "/nfse.xsd", sobrescrever);
    std::filesystem::copy_file(kEsquemasMunicipais + "ABRASF/xmldsig-core-schema20020212.xsd",
                               destino + "/xmldsig-core-schema20020212.xsd", sobrescrever);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
  // Emission by batch, synchronous batch and single RPS, the batch, RPS
  // and range queries and the cancellation, a reason and a description
  // with a quote, "&" and "<"; each must succeed.
  // The route's address on the port that asks for no client certificate.
  std::string SemCertificado(const std::string& rota) const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/" + rota;
  }
  // loteDeUm: batches of one RPS (a writer whose declaration Id is the
  // issuer's alone repeats it in a batch of two).
  void RodarServicos(bool faixa = true, bool loteDeUm = false) {
    TWebServices& ws = nfse.WebService();
    for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
      SCOPED_TRACE(static_cast<int>(modo));
      if (modo == TmodoEnvio::meUnitario || loteDeUm)
        Notas({"17"});
      else
        Notas({"17", "18"});
      nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
      ws.Emite.ModoEnvio = modo;
      ws.Emite.Lote = "12";
      provedor->Emite();
      ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
      const std::string msg = Pedidos().back()["partes"][1]["xml"];
      EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
    }
    EXPECT_EQ(ws.Emite.NumeroNota, "345");
    ws.ConsultaLoteRps.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "17";
    ws.ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    if (faixa) {
      auto& inf = ws.ConsultaNFSe.InfConsultaNFSe();
      inf.tpConsulta = TtpConsulta::tcPorFaixa;
      inf.NumeroIniNFSe = "340";
      inf.NumeroFinNFSe = "350";
      inf.Pagina = 1;
      provedor->ConsultaNFSe();
      ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    }
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Motivo \"x\" & <y>";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
    EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
    for (const auto& p : Pedidos()) EXPECT_EQ(p["recusa"], "") << p["operacao"] << ": " << p["recusa"];
  }
  // Note 345 replaced by a new one for RPS 19: the route takes the
  // request (schema, signatures) and both notes of the answer are read.
  void Substituir() {
    Notas({"19"});
    TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
    s.InfCancelamento().NumeroNFSe = "345";
    s.InfCancelamento().CodCancelamento = "1";
    provedor->SubstituiNFSe();
    ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
    EXPECT_EQ(s.NumNotaSubstituida, "345");
    EXPECT_EQ(s.NumNotaSubstituidora, "346");
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "SubstituirNfse");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
  }
  // The RPS query answered by a SOAP fault, an HTTP 500, nothing, a
  // proxy's page or a plain-text error (the route's operation named so):
  // each an error of the run, never a success.
  void ConsultaComRespostasRuins(const std::string& operacao) {
    for (const char* modo : {"fault", "http500", "vazio", "html", "texto"}) {
      SCOPED_TRACE(modo);
      Falhar(operacao, modo);
      TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
      r.Clear();
      r.NumRPS = "17";
      r.Serie = "A";
      provedor->ConsultaNFSeporRps();
      EXPECT_FALSE(r.Sucesso);
      EXPECT_GT(r.Erros().Count(), 0);
    }
    EXPECT_EQ(Pedidos().size(), 5u);
  }
  // What reached the route: operation, action.
  std::vector<std::pair<std::string, std::string>> Chamadas() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& p : Pedidos()) r.emplace_back(p.value("operacao", ""), p.value("soapaction", ""));
    return r;
  }
};

}  // namespace vero::documents::nfse::testes
