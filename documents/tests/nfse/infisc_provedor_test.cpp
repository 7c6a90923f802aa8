// The Infisc provider in its own layout (1.00 and 1.01) through the
// factory: against the stand-in's infisc rows (the request element, its
// message judged as sent by the published schema of the version, 1.01's
// signatures by xmlsec1) for the five services, and on the echo route for
// the messages built and the answers the system may give.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Infisc/InfiscProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// The INI text that NotasInfisc copies once per RPS number. VERO_TESTDATA_DIR has to be a string
// literal defined by the build; a wrong directory goes unnoticed here and only fails at the
// empty-text check in NotasInfisc.
const std::string kIni = std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/infisc-nfse.ini";
// Its 39 characters follow the key layout tested in infisc_test.cpp: state 35, CNPJ
// 11222333000181, model 55, series 001, number 000000010 and code 000000043. The number part
// agrees with note 10, which the query by key expects back.
constexpr const char* kChave = "351122233300018155001000000010000000043";

// A reply of the system: the answer element straight in the Body.
std::string RespostaInfisc(const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
         AConteudo + "</soap:Body></soap:Envelope>";
}

// Builds a small note for the canned answers. The number goes to nNFS-e, where the tests read it
// back, and also ends refNF, so Documento("5") carries KEY5 and notes of different numbers have
// different keys.
std::string Documento(const std::string& numero) {
  return "<NFS-e><infNFSe versao=\"1.1\"><Id><nNFS-e>" + numero + "</nNFS-e><refNF>KEY" + numero +
         "</refNF></Id><prest><CNPJ>11222333000181</CNPJ><xNome>Prest</xNome></prest></infNFSe></NFS-e>";
}

// Joins the code and text of each message with a bar, so one comparison checks both and their
// order. A message without a code starts with the bar, as in "|Autorizada".
std::vector<std::string> Textos(TNFSeEventoCollection& c) {
  std::vector<std::string> r;
  for (int i = 0; i < c.Count(); ++i) r.push_back(c[i]->Codigo + "|" + c[i]->Descricao);
  return r;
}

// A text element of a request part.
std::string TextoDe(const std::string& AXml, const std::string& ANome) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(AXml);
  const TVozuXmlNode* no = doc.Root()->ChildNodes().FindLocal(ANome);
  // The marker keeps a missing element apart from an empty one, which would read as an empty
  // string.
  return no == nullptr ? "(ausente)" : no->Content();
}

// Takes one provider through a whole service call. PrepararVersao or PrepararEco sets up the route
// and the clock; then a helper fills the request object of its service, calls provedor and returns
// that same object, now holding the answer. The objects belong to nfse and are used again by the
// next call, so a returned reference shows the latest answer, and a field the next helper does not
// set keeps its old value.
class ProvedorInfisc : public TRotaWsdlTeste {
 protected:
  void PrepararVersao(const std::string& AVersao, const std::string& ARota, const std::string& AEndereco = "") {
    Preparar({.Provedor = "Infisc", .Versao = AVersao, .Rota = ARota, .Esquemas = "nfse-wsdl/infisc/esquemas",
              .Endereco = AEndereco});
    infisc = dynamic_cast<TVozuNFSeProviderInfisc*>(provedor);
    // Proves that the factory chose the Infisc class for this name and version. A fatal assertion
    // in a helper ends the helper only, so the test itself goes on after a failure here.
    ASSERT_NE(infisc, nullptr);
    // The issuer's CNPJ as a user types it.
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
    // A fixed clock makes the transmission time predictable: the lot must carry 2026-12-01
    // 10:20:30 in dhTrans. It is set again on every preparation.
    nfse.Relogio = [] { return vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, 20, 30, 0); };
  }
  // Sends the requests to the echo address, where DefinirRespostaNFSe decides the answer. The
  // tests therefore set the answer after this call and before the service is called.
  void PrepararEco(const std::string& AVersao = "1.00") {
    PrepararVersao(AVersao, "infisc", servidor.URLNFSe("eco-infisc"));
  }
  // Notes of the layout's INI fixture, one per RPS number.
  void NotasInfisc(std::initializer_list<const char*> numeros) {
    std::ifstream f(kIni);
    std::stringstream s;
    s << f.rdbuf();
    const std::string ini = s.str();
    // A file that cannot be opened leaves the stream empty, and this is where it shows, before the
    // search for the RPS section.
    ASSERT_FALSE(ini.empty());
    nfse.NotasFiscais().Clear();
    // The section header is part of the searched text so that only the RPS number is replaced, not
    // another "Numero=7". The fixture must keep this exact pair of lines: without it find gives
    // npos and replace throws std::out_of_range.
    const std::string de = "[IdentificacaoRps]\nNumero=7";
    for (const char* n : numeros) {
      std::string copia = ini;
      copia.replace(copia.find(de), de.size(), std::string("[IdentificacaoRps]\nNumero=") + n);
      ASSERT_TRUE(nfse.NotasFiscais().LoadFromIni(copia)) << n;
    }
  }
  // Loads nothing itself: the notes must already be in nfse, normally through NotasInfisc. With
  // the automatic mode the tests see the lot service called, in line with the asynchronous lot
  // mode of the configuration.
  TNFSeEmiteResponse& Emitir(const std::string& ALote = "17") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
    return e;
  }
  // Sets every filter of the range query, even the ones left at their defaults, so nothing from an
  // earlier query slips into this one. A date of 0 stands for a date not given.
  TNFSeConsultaNFSeResponse& ConsultarFaixa(const std::string& AIni, const std::string& AFim,
                                            vero::rtl::TDateTime ADe = 0, vero::rtl::TDateTime AAte = 0,
                                            const std::string& ASerie = "") {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    TInfConsultaNFSe& inf = c.InfConsultaNFSe();
    inf.tpConsulta = TtpConsulta::tcPorFaixa;
    inf.NumeroIniNFSe = AIni;
    inf.NumeroFinNFSe = AFim;
    inf.DataInicial = ADe;
    inf.DataFinal = AAte;
    inf.SerieNFSe = ASerie;
    provedor->ConsultaNFSe();
    return c;
  }
  // Sets only the kind and the key. Range filters of an earlier query stay in the object, and the
  // kind decides which query runs.
  TNFSeConsultaNFSeResponse& ConsultarChave(const std::string& AChave) {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
    c.InfConsultaNFSe().ChaveNFSe = AChave;
    provedor->ConsultaNFSe();
    return c;
  }
  // Both fields are overwritten each time, so a test can pass an empty key or an empty code to
  // reach the check for that field alone.
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& AChave, const std::string& ACodigo) {
    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    k.InfCancelamento().ChaveNFSe = AChave;
    k.InfCancelamento().CodCancelamento = ACodigo;
    provedor->CancelaNFSe();
    return k;
  }
  // Collects the codes of the errors only; alerts are left out. A message sent by the system
  // without a code appears as an empty string in the list.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }

  // The same object as provedor under its concrete type, looked up again by PrepararVersao.
  TVozuNFSeProviderInfisc* infisc = nullptr;
};

TEST_F(ProvedorInfisc, FabricaEConfiguracaoDasDuasVersoes) {
  // versaoDados is not always the version asked for: 1.01 works with data version "1.1". The
  // versao attribute of the messages is a third value, "1.0" in both versions.
  const struct {
    const char* versao;
    const char* versaoDados;
    bool assina;
    const char* lote;
    const char* envio;
  } casos[] = {{"1.00", "1.00", false, "LoteRps", "EnviarLoteRpsEnvio"},
               {"1.01", "1.1", true, "envioLote", "envioLote"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararVersao(c.versao, "infisc");
    const TConfigGeral& g = provedor->GetConfigGeral();
    EXPECT_EQ(g.NomeAtributoId, "");
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
    EXPECT_TRUE(g.ConsultarPorFaixaAposCancelar);
    EXPECT_TRUE(g.DetalharServico);
    EXPECT_EQ(g.Layout, TLayout::loProprio);
    EXPECT_EQ(g.MaxRpsLote, 50);
    const auto& s = g.ServicosDisponibilizados;
    // Joined with &&, so one service switched off fails the check; the message does not say which
    // one.
    EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarLote && s.ConsultarFaixaNfse && s.CancelarNfse &&
                s.ConsultarNfseChave);
    // Joined with ||, so all six services must be off, among them the synchronous lot and the
    // query by RPS.
    EXPECT_FALSE(s.EnviarLoteSincrono || s.EnviarUnitario || s.ConsultarSituacao || s.ConsultarRps ||
                 s.ConsultarNfse || s.SubstituirNfse);
    EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
    const TConfigWebServices& ws = provedor->GetConfigWebServices();
    EXPECT_EQ(ws.VersaoDados, c.versaoDados);
    EXPECT_EQ(ws.VersaoAtributo, "1.0");
    EXPECT_EQ(ws.NomeAtributoVersao, "versao");
    const TConfigMsgDados& md = provedor->GetConfigMsgDados();
    EXPECT_TRUE(md.ConsultaLoteComNumeroLote);
    EXPECT_EQ(md.LoteRps.NameSpace, std::string(kNameSpaceInfisc));
    EXPECT_EQ(md.CancelarNFSe.NameSpace, std::string(kNameSpaceInfisc));
    EXPECT_EQ(md.LoteRps.ElementoInf, c.lote);
    EXPECT_EQ(md.LoteRps.ElementoDoc, c.envio);
    const TConfigAssinar& a = provedor->GetConfigAssinar();
    // For 1.01 all five messages must be signed for this to hold. The RPS itself is unsigned in
    // both versions, as the next check says.
    EXPECT_EQ(a.LoteRps && a.ConsultarLote && a.ConsultarNFSePorFaixa && a.ConsultarNFSePorChave && a.CancelarNFSe,
              c.assina);
    EXPECT_FALSE(a.Rps);
    // 1.01's signature takes "ID".
    EXPECT_EQ(a.AtributoIdDoProvedor, !c.assina);
    EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
    EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "nfse.xsd");
  }
  // The loop has ended with 1.01 prepared, so these element names are checked on the provider of
  // that version.
  EXPECT_EQ(provedor->GetConfigMsgDados().ConsultarNFSePorChave.ElementoInf, "pedidoNFSe");
  EXPECT_EQ(provedor->GetConfigMsgDados().ConsultarNFSePorFaixa.ElementoDoc, "pedidoLoteNFSe");
  EXPECT_EQ(provedor->GetConfigMsgDados().ConsultarLote.ElementoInf, "pedidoStatusLote");
  EXPECT_EQ(provedor->GetConfigMsgDados().CancelarNFSe.ElementoDoc, "pedCancelaNFSe");

  // Yes and no, exactly as written.
  IVozuNFSeXProvider& p = *nfse.Provider();
  EXPECT_EQ(p.SimNaoToStr(TnfseSimNao::snSim), "S");
  EXPECT_EQ(p.SimNaoToStr(TnfseSimNao::snNao), "N");
  const struct {
    const char* texto;
    TnfseSimNao valor;
    bool ok;
  } sn[] = {{"S", TnfseSimNao::snSim, true}, {"N", TnfseSimNao::snNao, true}, {"s", TnfseSimNao::snNao, false},
            {"1", TnfseSimNao::snNao, false}, {"", TnfseSimNao::snNao, false}};
  for (const auto& c : sn) {
    SCOPED_TRACE(c.texto);
    // Starts as the opposite of the expected flag, so a conversion that leaves ok untouched fails.
    // For "S" it starts false and must become true; for "s" it starts true and must become false.
    bool ok = !c.ok;
    EXPECT_EQ(p.StrToSimNao(ok, c.texto), c.valor);
    EXPECT_EQ(ok, c.ok);
  }
}

// The lot, its query, the queries by key and by range and the
// cancellation, each request judged by the stand-in; the replies read.
TEST_F(ProvedorInfisc, OsCincoServicosPelaRota) {
  const struct {
    const char* versao;
    const char* rota;
    bool assinado;
    size_t notas;
  } casos[] = {
      // The 1.00 schema takes one note a lot.
      {"1.00", "infisc", false, 1},
      {"1.01", "infisc101", true, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    PrepararVersao(c.versao, c.rota);
    if (c.notas == 1)
      NotasInfisc({"41"});
    else
      NotasInfisc({"41", "42", "43"});
    TNFSeEmiteResponse& e = Emitir();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << (Pedidos().empty() ? "" : Pedidos().back().dump());
    EXPECT_EQ(e.Lote, "17");
    // Here situation 200 goes with a successful emission, while in the lot query below 200 marks a
    // refused note. The code has to be read per service.
    EXPECT_EQ(e.Situacao, "200");
    // The time differs from the fixed clock's 10:20:30, which shows that Data comes from the reply
    // and not from the moment of sending.
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", e.Data), "2026-12-01 10:25:00");
    ASSERT_EQ(Pedidos().size(), 1u);
    ConferirPedido(Pedidos()[0], "enviarLoteNotas", c.assinado);
    // The lot: the CNPJ's digits, the transmission time, then three bare
    // NFS-e elements.
    const std::string lote = Pedidos()[0]["partes"][0]["xml"];
    // The comparison with 0 demands that the message begins with this text. The "1.0" is the
    // version attribute and stays the same when the data version is 1.1.
    EXPECT_EQ(lote.find("<envioLote versao=\"1.0\"><CNPJ>11222333000181</CNPJ><dhTrans>2026-12-01 10:20:30</dhTrans>"
                        "<NFS-e><infNFSe"),
              0u)
        << lote.substr(0, 300);
    size_t n = 0;
    // Searches for the tag without its closing bracket, so an NFS-e with attributes is also found
    // and then fails the comparison with the bare "<NFS-e>". For 1.01 the loop must count three.
    for (size_t i = lote.find("<NFS-e"); i != std::string::npos; i = lote.find("<NFS-e", i + 1)) {
      EXPECT_EQ(lote.compare(i, 7, "<NFS-e>"), 0) << lote.substr(i, 80);
      ++n;
    }
    EXPECT_EQ(n, c.notas);
    const std::string envelope = Pedidos()[0]["corpo"];
    // The namespace is declared once, on the envelope, and the elements below inherit it. That is
    // why the lot and its notes can stay without a declaration of their own.
    EXPECT_NE(envelope.find(" xmlns=\"" + std::string(kNameSpaceInfisc) + "\"><soapenv:Header/><soapenv:Body>"
                            "<enviarLoteNotasRequest><envioLote versao=\"1.0\">"),
              std::string::npos)
        << envelope.substr(0, 400);

    TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
    l.Lote = e.Lote;
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
    ConferirPedido(Pedidos().back(), "obterCriticaLote", c.assinado);
    EXPECT_EQ(TextoDe(Pedidos().back()["partes"][0]["xml"], "cLote"), "17");
    ASSERT_EQ(l.Resumos().Count(), 1);
    EXPECT_EQ(l.Resumos()[0]->ChaveAcesso, kChave);
    // With a single entry in the lot, the response's own key and situation are those of that
    // entry. RespostasDoSistema shows what happens with two.
    EXPECT_EQ(l.IdNota, kChave);
    EXPECT_EQ(l.Situacao, "100");
    EXPECT_EQ(Textos(l.Alertas()), std::vector<std::string>{"|Nota fiscal autorizada"});

    // Removes the notes that were sent, so the count of 1 below can only come from the answer to
    // the query by key.
    nfse.NotasFiscais().Clear();
    TNFSeConsultaNFSeResponse& k = ConsultarChave(kChave);
    ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
    ConferirPedido(Pedidos().back(), "obterNotaFiscal", c.assinado);
    EXPECT_EQ(TextoDe(Pedidos().back()["partes"][0]["xml"], "chvAcessoNFS-e"), kChave);
    ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "10");

    TNFSeConsultaNFSeResponse& f = ConsultarFaixa("9", "10", 0, 0, "1");
    ASSERT_TRUE(f.Sucesso) << ErrosDaRespostaNFSe(f);
    ConferirPedido(Pedidos().back(), "obterLoteNotaFiscal", c.assinado);
    // Note 10 is the one loaded before; note 9 is new (the look-up keeps
    // the list in number order).
    std::vector<std::string> numeros;
    for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) numeros.push_back(nfse.NotasFiscais().Items(i).NFSe().Numero);
    EXPECT_EQ(numeros, (std::vector<std::string>{"9", "10"}));

    TNFSeCancelaNFSeResponse& x = Cancelar(kChave, "2");
    ASSERT_TRUE(x.Sucesso) << ErrosDaRespostaNFSe(x);
    ConferirPedido(Pedidos().back(), "cancelarNotaFiscal", c.assinado);
    EXPECT_EQ(TextoDe(Pedidos().back()["partes"][0]["xml"], "motivo"), "2");
    EXPECT_EQ(x.DescSituacao, "NFS-e Cancelada");
    EXPECT_EQ(x.Protocolo, "998877");
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", x.DataCanc), "2026-12-01 11:00");
  }
}

// What each version's range query selects, and the checks before a
// request is built; a caller's value arrives as text.
TEST_F(ProvedorInfisc, SelecaoDaConsultaPorFaixaEChecagens) {
  const vero::rtl::TDateTime d1 = vero::rtl::EncodeDate(2026, 11, 2), d2 = vero::rtl::EncodeDate(2026, 11, 30);
  const std::string cnpj = "<pedidoLoteNFSe versao=\"1.0\"><CNPJ>11222333000181</CNPJ>";
  // The rows show two rules. Version 1.00 writes one selection: the number range when a final
  // number is given, else the dates, so "5" to "8" with both dates sends numbers and series only.
  // Version 1.01 writes both number elements even when empty, then each date that is not zero,
  // then the series if there is one.
  const struct {
    const char* versao;
    const char* ini;
    const char* fim;
    vero::rtl::TDateTime de, ate;
    const char* serie;
    std::string selecao;
  } casos[] = {
      {"1.00", "5", "", d1, d2, "",
       "<emissaoInicial>2026-11-02</emissaoInicial><emissaoFinal>2026-11-30</emissaoFinal>"},
      // A zero date is day zero of the date scale.
      {"1.00", "5", "", 0, 0, "", "<emissaoInicial>1899-12-30</emissaoInicial><emissaoFinal>1899-12-30</emissaoFinal>"},
      {"1.00", "5", "8", d1, d2, "A1", "<notaInicial>5</notaInicial><notaFinal>8</notaFinal>"
                                        "<serieNotaFiscal>A1</serieNotaFiscal>"},
      {"1.01", "", "", 0, 0, "", "<notaInicial></notaInicial><notaFinal></notaFinal>"},
      {"1.01", "5", "8", d1, 0, "A1", "<notaInicial>5</notaInicial><notaFinal>8</notaFinal>"
                                       "<emissaoInicial>2026-11-02</emissaoInicial><serieNotaFiscal>A1</serieNotaFiscal>"},
      {"1.01", "5", "", 0, d2, "", "<notaInicial>5</notaInicial><notaFinal></notaFinal>"
                                    "<emissaoFinal>2026-11-30</emissaoFinal>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.selecao);
    PrepararEco(c.versao);
    // Version 1.01 signs this query, and a signature would break the exact comparison of the
    // message. It has to come after PrepararEco, which sets up the provider again.
    provedor->GetConfigAssinar().ConsultarNFSePorFaixa = false;
    servidor.DefinirRespostaNFSe(200, RespostaInfisc("<resPedidoLoteNFSe>" + Documento("5") + "</resPedidoLoteNFSe>"));
    TNFSeConsultaNFSeResponse& r = ConsultarFaixa(c.ini, c.fim, c.de, c.ate, c.serie);
    EXPECT_EQ(r.Metodo, TMetodo::tmConsultarNFSePorFaixa);
    EXPECT_EQ(r.XmlEnvio(), cnpj + c.selecao + "</pedidoLoteNFSe>");
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  }

  PrepararEco();
  servidor.DefinirRespostaNFSe(200, RespostaInfisc("<resCancelaNFSe><sit>100</sit></resCancelaNFSe>"));
  // The server has already received the range queries above, so the checks compare with this count
  // instead of zero.
  const size_t antes = servidor.Pedidos().size();
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Lote.clear();
  provedor->ConsultaLoteRps();
  // Each missing field has its own code: X111 for the lot number, X118 for the key in both the
  // query and the cancellation, X109 for the cancellation code. No request may leave before these
  // checks pass.
  EXPECT_EQ(Codigos(l), std::vector<std::string>{"X111"});
  EXPECT_EQ(Codigos(ConsultarChave("")), std::vector<std::string>{"X118"});
  EXPECT_EQ(Codigos(Cancelar("", "2")), std::vector<std::string>{"X118"});
  EXPECT_EQ(Codigos(Cancelar(kChave, "")), std::vector<std::string>{"X109"});
  EXPECT_EQ(servidor.Pedidos().size(), antes);

  // Key, code and lot number reach the system as the text given.
  TNFSeCancelaNFSeResponse& k = Cancelar("K\"&<1", "2\"&<");
  EXPECT_EQ(k.XmlEnvio(), "<pedCancelaNFSe versao=\"1.0\"><CNPJ>11222333000181</CNPJ><chvAcessoNFS-e>K&quot;&amp;"
                          "&lt;1</chvAcessoNFS-e><motivo>2&quot;&amp;&lt;</motivo></pedCancelaNFSe>");
  // Reading the message back must give the original characters, so the text was escaped exactly
  // once.
  EXPECT_EQ(TextoDe(k.XmlEnvio(), "chvAcessoNFS-e"), "K\"&<1");
  l.Lote = "7\"&<8";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(TextoDe(l.XmlEnvio(), "cLote"), "7\"&<8");
}

// The answers the system may give, on the echo route.
TEST_F(ProvedorInfisc, RespostasDoSistema) {
  PrepararEco();
  // Two lot entries: the one of situation 100 brings an alert, the other
  // an error; an item without its own item reads its text, an empty one
  // adds nothing.
  servidor.DefinirRespostaNFSe(
      200, RespostaInfisc("<resultadoLote><cLote>17</cLote><sit>300</sit>"
                          "<NFS-e><chvAcessoNFSe>K1</chvAcessoNFSe><sit>100</sit><motivos><mot>Autorizada</mot>"
                          "<mot></mot></motivos></NFS-e>"
                          "<NFS-e><chvAcessoNFSe>K2</chvAcessoNFSe><sit>200</sit><motivos><mot><mot>Recusada"
                          "</mot></mot></motivos></NFS-e></resultadoLote>"));
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Lote = "17";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Textos(l.Alertas()), std::vector<std::string>{"|Autorizada"});
  EXPECT_EQ(Textos(l.Erros()), std::vector<std::string>{"|Recusada"});
  ASSERT_EQ(l.Resumos().Count(), 2);
  EXPECT_EQ(l.Resumos()[0]->ChaveAcesso, "K1");
  EXPECT_EQ(l.Resumos()[0]->Situacao, "100");
  EXPECT_EQ(l.Resumos()[1]->Situacao, "200");
  // The lot's own situation, 300, is not what ends up here. Situation and key are those of the
  // last entry, K2 with 200.
  EXPECT_EQ(l.Situacao, "200");
  EXPECT_EQ(l.IdNota, "K2");

  // A lot without entries gives X203 even though its situation is 100. "NFSe" entries are accepted
  // when there is no "NFS-e". The last body is escaped text whose decoded form leaves its elements
  // open, which gives X999.
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros;
  } lotes[] = {
      {"no entry", RespostaInfisc("<resultadoLote><cLote>17</cLote><sit>100</sit></resultadoLote>"), {"X203"}},
      {"NFSe entries", RespostaInfisc("<resultadoLote><NFSe><chvAcessoNFSe>K3</chvAcessoNFSe></NFSe></resultadoLote>"),
       {}},
      {"not XML", RespostaInfisc("&lt;resultadoLote&gt;&lt;aberto&gt;"), {"X999"}},
  };
  for (const auto& c : lotes) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, c.corpo);
    l.Lote = "17";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(Codigos(l), c.erros) << ErrosDaRespostaNFSe(l);
  }
  // Checked after the row that was not XML: the key set by the row before it, K3, is still there,
  // so an unreadable answer does not clear it.
  EXPECT_EQ(l.IdNota, "K3");

  // An escaped answer is read once decoded; a second entry without its
  // identification ends the reading, quietly; "NFSe" entries count only
  // without any "NFS-e".
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> numeros;
    std::vector<std::string> erros;
  } consultas[] = {
      {"second without infNFSe",
       RespostaInfisc("<resPedidoNFSe>" + Documento("21") + "<NFS-e><x/></NFS-e>" + Documento("22") +
                      "</resPedidoNFSe>"),
       {"21"}, {}},
      {"escaped", RespostaInfisc(vero::foundation::EscaparTextoXml("<resPedidoNFSe>" + Documento("23") +
                                                                   "</resPedidoNFSe>")),
       {"23"}, {}},
      {"NFSe beside NFS-e",
       RespostaInfisc("<resPedidoNFSe><NFSe><infNFSe><Id><nNFS-e>31</nNFS-e></Id></infNFSe></NFSe>" + Documento("24") +
                      "</resPedidoNFSe>"),
       {"24"}, {}},
      {"messages, no note",
       RespostaInfisc("<resPedidoNFSe><sit>200</sit><motivos><mot>Chave inexistente</mot></motivos></resPedidoNFSe>"),
       {}, {"", "X203"}},
  };
  for (const auto& c : consultas) {
    SCOPED_TRACE(c.nome);
    // The queries add to the list, so without clearing it the numbers of an earlier row would be
    // counted again.
    nfse.NotasFiscais().Clear();
    servidor.DefinirRespostaNFSe(200, c.corpo);
    TNFSeConsultaNFSeResponse& r = ConsultarChave(kChave);
    // In the last row the system's own message comes first, with an empty code, followed by X203
    // because no note was found.
    EXPECT_EQ(Codigos(r), c.erros) << ErrosDaRespostaNFSe(r);
    std::vector<std::string> numeros;
    for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) numeros.push_back(nfse.NotasFiscais().Items(i).NFSe().Numero);
    EXPECT_EQ(numeros, c.numeros);
  }

  // The cancellation: "100" names the note cancelled; another code leaves
  // the text as it was, its messages are errors.
  servidor.DefinirRespostaNFSe(200, RespostaInfisc("<resCancelaNFSe><sit>200</sit><nProt>5</nProt><motivos><mot>"
                                                   "Nota ja cancelada</mot></motivos></resCancelaNFSe>"));
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  // A mark that lets the test tell "left alone" from "set to empty".
  k.DescSituacao = "antes";
  k.InfCancelamento().ChaveNFSe = kChave;
  k.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_EQ(k.DescSituacao, "antes");
  EXPECT_EQ(k.Situacao, "200");
  EXPECT_EQ(k.Protocolo, "5");
  EXPECT_EQ(Textos(k.Erros()), std::vector<std::string>{"|Nota ja cancelada"});

  // The emission's reply: lot number, receipt and situation; no protocol.
  NotasInfisc({"51"});
  servidor.DefinirRespostaNFSe(200, RespostaInfisc("<confirmaLote><cLote>88</cLote><dhRecbto>2026-12-01T09:00:00"
                                                   "</dhRecbto><sit>100</sit></confirmaLote>"));
  TNFSeEmiteResponse& e = Emitir("88");
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Lote, "88");
  // The reply has no nProt element, so the protocol stays empty although the emission succeeds.
  EXPECT_EQ(e.Protocolo, "");
  EXPECT_EQ(vero::rtl::FormatDateTime("hh:nn", e.Data), "09:00");
}

// The services the system does not offer end in the base's step, named;
// the query by verification code is X001; nothing is sent.
TEST_F(ProvedorInfisc, ServicosQueNaoOferece) {
  PrepararEco();
  // passo is a piece of the exception's text that names the step reached, so a call that fails
  // somewhere else does not pass.
  const struct {
    const char* nome;
    std::function<void()> chamar;
    const char* passo;
  } casos[] = {
      {"situation", [&] { provedor->ConsultaSituacao(); }, "Consulta Situação"},
      {"by RPS", [&] { provedor->ConsultaNFSeporRps(); }, "Preparar Consulta NFSe por Rps"},
      {"by number",
       [&] {
         nfse.WebService().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
         provedor->ConsultaNFSe();
       },
       "Preparar Consulta NFSe por Numero"},
      {"services taken",
       [&] {
         nfse.WebService().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoTomado;
         provedor->ConsultaNFSe();
       },
       "Preparar Consulta NFSe Servico Tomado"},
      {"token", [&] { provedor->GerarToken(); }, "Token"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      c.chamar();
      // Reached only when the call returns normally. It records a failure without throwing, so the
      // handler below does not swallow it.
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(c.passo), std::string::npos) << m;
      EXPECT_NE(m.find("não implementado para este provedor."), std::string::npos) << m;
    }
  }
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  provedor->ConsultaNFSe();
  // This kind of query does not throw like the ones above: the refusal arrives as an error in the
  // response.
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X001 Serviço não implementado pelo Provedor.\n");
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// The lot takes each RPS as a bare "NFS-e": what the writer's root carries
// (declarations, attributes, a prefix) stays out.
class TInfiscExposto : public TVozuNFSeProviderInfisc {
 public:
  using TVozuNFSeProviderInfisc::TVozuNFSeProviderInfisc;
  using TVozuNFSeProviderInfisc::PrepararRpsParaLote;
};

TEST(InfiscLote, CadaRpsUmNFSeSemOsAtributosDoEscritor) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TInfiscExposto>(&nfse);
  // Only the root is rebuilt. In the second row its prefix goes while ns2:infNFSe inside passes
  // unchanged, and in the third a root in lower case is accepted and comes out as "NFS-e".
  const struct {
    const char* rps;
    const char* esperado;
  } casos[] = {
      {"<NFS-e xmlns=\"http://ws.pc.gif.com.br/\" versao=\"1.00\" Id=\"n1\"><infNFSe><Id>1</Id></infNFSe></NFS-e>",
       "<NFS-e><infNFSe><Id>1</Id></infNFSe></NFS-e>"},
      {"<ns2:NFS-e xmlns:ns2=\"urn:x\"><ns2:infNFSe/></ns2:NFS-e>", "<NFS-e><ns2:infNFSe/></NFS-e>"},
      {"<nfs-e><infNFSe/></nfs-e>", "<NFS-e><infNFSe/></NFS-e>"},
  };
  for (const auto& c : casos) EXPECT_EQ(p->PrepararRpsParaLote(c.rps), c.esperado) << c.rps;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
