// The SmarAPD provider of the own layout through the factory: against the
// stand-in's SmarAPD route (the request element declaring the service
// namespace itself, the login block with the password's digest checked by
// hashlib and here by openssl, the escaped lot and cancellation signed and
// verified by xmlsec1; no action) for what travels and how the notes come
// back, and on the echo route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/SmarAPD/SmarAPDProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

// The system's answer to a request element: ARetorno as the raw content
// of "return" (escape it for an answer document).
std::string RespostaSmarAPD(const std::string& AElemento, const std::string& ARetorno) {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soapenv:Envelope "
                     "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><ns:") +
         AElemento + "Response xmlns:ns=\"" + std::string(kNameSpaceSmarAPD) + "\"><return>" + ARetorno +
         "</return></ns:" + AElemento + "Response></soapenv:Body></soapenv:Envelope>";
}
std::string Escapado(const std::string& AXml) { return vero::foundation::EscaparTextoXml(AXml); }

class ProvedorSmarAPD : public TRotaWsdlTeste {
 protected:
  void PrepararEm(const std::string& ACaminho) {
    Preparar({.Provedor = "SmarAPD", .Versao = "1.00", .Endereco = servidor.URLNFSe(ACaminho)});
    std::filesystem::remove(servidor.Pasta() / "nfse_smarapd.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_smarapd_falhas.json");
    // Typed with punctuation: the lot query sends it so, the link query
    // and the cancellation its digits.
    nfse.Configuracoes().Geral().Emitente().InscMun = "77.88-9";
    nfse.Relogio = [] { return EncodeDate(2026, 12, 30) + EncodeTime(14, 5, 6, 0); };
  }
  void PrepararRota() { PrepararEm("smarapd"); }
  void PrepararEco() { PrepararEm("eco-smarapd"); }
  std::vector<nlohmann::json> PedidosSmarAPD() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_smarapd.jsonl");
  }
  TNFSe& Nota(const std::string& ARps) {
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-ipm-smarapd-agili/rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    nota.NFSe().NumeroLote.clear();
    // The published schema wants the taker's registration, the carrier and
    // the deductions.
    nota.NFSe().Tomador.IdentificacaoTomador.InscricaoMunicipal = "5544";
    nota.NFSe().Transportadora.xNomeTrans = "Transportes Ltda";
    nota.NFSe().Transportadora.xCpfCnpjTrans = "44.555.666/0001-99";
    nota.NFSe().Transportadora.xEndTrans = "Rodovia 1";
    nota.NFSe().Servico.Valores.ValorDeducoes = 10;
    nota.NFSe().Servico.Valores.JustificativaDeducao = "Material";
    return nota.NFSe();
  }
  void Emitir(const std::string& ALote) {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
  }
  void ConsultarLote(const std::string& AProtocolo) {
    nfse.WebService().ConsultaLoteRps.Clear();
    nfse.WebService().ConsultaLoteRps.Protocolo = AProtocolo;
    provedor->ConsultaLoteRps();
  }
  void ConsultarLink(const std::string& ANumero, const std::string& ASerie) {
    TNFSeConsultaLinkNFSeResponse& r = nfse.WebService().ConsultaLinkNFSe;
    r.Clear();
    r.InfConsultaLinkNFSe().NumeroNFSe = ANumero;
    r.InfConsultaLinkNFSe().SerieNFSe = ASerie;
    provedor->ConsultaLinkNFSe();
  }
  void Cancelar(const std::string& ANumero, const std::string& AMotivo) {
    TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
    r.Clear();
    r.InfCancelamento().NumeroNFSe = ANumero;
    r.InfCancelamento().MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
  }
  // The digest of the password in upper case, by openssl.
  std::string HashOpenssl(const std::string& ASenha) {
    return caixa.Must("tr a-z A-Z | openssl dgst -sha1 -binary | base64 | tr -d '\\n'", ASenha);
  }
  // The body of the last request the echo route took.
  std::string UltimoCorpoEco() const {
    const auto p = servidor.Pedidos();
    return p.empty() ? std::string() : p.back().value("corpo", "");
  }

  vero::testsupport::TToolSandbox caixa{"vero-smarapd-sha1"};
};

TEST_F(ProvedorSmarAPD, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSmarAPD*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.Layout, conv::TLayout::loProprio);
  EXPECT_EQ(g.NomeAtributoId, "id");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_TRUE(g.Autenticacao.RequerCertificado);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarLote && sd.ConsultarLinkNfse && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarRps || sd.ConsultarNfse ||
               sd.ConsultarSituacao || sd.SubstituirNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_EQ(g.MaxRpsLote, 50);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.CancelarNFSe);
  EXPECT_FALSE(a.Rps || a.ConsultarLote || a.AtributoIdDoProvedor);
  const TConfigMsgDados& m = provedor->GetConfigMsgDados();
  EXPECT_EQ(m.LoteRps.NameSpace, kNameSpaceSmarAPD);
  EXPECT_EQ(m.ConsultarLote.NameSpace, kNameSpaceSmarAPD);
  EXPECT_EQ(m.LoteRps.ElementoInf, "nfd");
  EXPECT_EQ(m.LoteRps.ElementoDoc, "tbnfd");
  EXPECT_EQ(m.CancelarNFSe.NameSpace, "");
  EXPECT_EQ(m.CancelarNFSe.ElementoInf, "nfdEntradaCancelar");
  EXPECT_EQ(m.CancelarNFSe.ElementoDoc, "nfd");
  const TConfigSchemas& s = provedor->GetConfigSchemas();
  EXPECT_FALSE(s.Validar);
  EXPECT_EQ(s.Recepcionar, "WSEntradaNfd.xsd");
  EXPECT_EQ(s.ConsultarLote, "WSSaidaNfd.xsd");
  EXPECT_EQ(s.CancelarNFSe, "WSEntradaCancelar.xsd");
  EXPECT_EQ(s.ConsultarLinkNFSe, "WSUtil.xsd");
  EXPECT_EQ(s.ConsultarNFSeRps, "***");
  EXPECT_EQ(s.GerarNFSe, "***");
}

// A lot of two RPS, its query by the receipt, the link of a note and its
// cancellation, each judged by the route; the saved files hold neither the
// password nor its digest.
TEST_F(ProvedorSmarAPD, EmiteConsultaLinkECancela) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  Nota("31");
  Nota("32");
  Emitir("5");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(PedidosSmarAPD().size(), 1u) << ErrosDaRespostaNFSe(e);
  auto p = PedidosSmarAPD().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "nfdEntrada");
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  EXPECT_EQ(p["declaracao_elemento"], kNameSpaceSmarAPD);
  EXPECT_TRUE(p["declaracoes"].find("sil") == p["declaracoes"].end()) << p["declaracoes"];
  EXPECT_EQ(p["filhos"]["cpfUsuario"], "usuario");
  const std::string digesto = HashOpenssl(kSenhaTeste);
  ASSERT_EQ(digesto.size(), 28u);
  EXPECT_EQ(p["filhos"]["hashSenha"], digesto);
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  const std::string lote = p["documento"];
  EXPECT_EQ(lote, e.XmlEnvio());
  // The two RPS as "nfd" elements without the layout's namespace, then the
  // signature inside the lot.
  EXPECT_EQ(lote.rfind("<tbnfd><nfd><numeronfd>0</numeronfd>", 0), 0u) << lote.substr(0, 200);
  EXPECT_EQ(lote.find(kNameSpaceSmarAPD), std::string::npos) << lote.substr(0, 300);
  EXPECT_NE(lote.find("<numerort>31</numerort>"), std::string::npos);
  EXPECT_NE(lote.find("</nfd><nfd><numeronfd>0</numeronfd>"), std::string::npos);
  EXPECT_NE(lote.find("<numerort>32</numerort>"), std::string::npos);
  EXPECT_NE(lote.find("</nfd><Signature "), std::string::npos);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // The route numbers the receipt, then each note after it.
  ASSERT_EQ(e.Protocolo.rfind("R", 0), 0u) << e.Protocolo;
  const int recibo = std::stoi(e.Protocolo.substr(1));
  const std::string primeira = std::to_string(recibo + 1), segunda = std::to_string(recibo + 2);
  EXPECT_EQ(e.Data, EncodeDate(2024, 5, 6) + EncodeTime(10, 20, 30, 0));

  ConsultarLote(e.Protocolo);
  TNFSeConsultaLoteRpsResponse& c = nfse.WebService().ConsultaLoteRps;
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosSmarAPD().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "nfdSaida");
  EXPECT_EQ(p["filhos"]["inscricaoMunicipal"], "77.88-9");
  EXPECT_EQ(p["filhos"]["hashSenha"], digesto);
  EXPECT_EQ(p["documento"], "<recibo><codrecibo>" + e.Protocolo + "</codrecibo></recibo>");
  EXPECT_EQ(c.NumeroNota, segunda);
  // Each note of its RPS takes its NFS-e.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, primeira);
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, segunda);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<NumeroRps>32</NumeroRps>"), std::string::npos);

  ConsultarLink(primeira, "1");
  TNFSeConsultaLinkNFSeResponse& l = nfse.WebService().ConsultaLinkNFSe;
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  p = PedidosSmarAPD().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["ordem"].size(), 4u);
  EXPECT_EQ(p["filhos"]["codigoMunicipio"], "3000001");
  EXPECT_EQ(p["filhos"]["numeroNfd"], primeira);
  EXPECT_EQ(p["filhos"]["serieNfd"], "1");
  EXPECT_EQ(p["filhos"]["inscricaoMunicipal"], "77889");
  const std::string chave = "K" + std::string(11 - primeira.size(), '0') + primeira;
  EXPECT_EQ(l.Link, "https://nfd.example/autenticidade?numero=" + primeira + "&chave=" + chave);
  EXPECT_EQ(l.Protocolo, chave);

  // A quote, "&" and "<" of the reason arrive as text.
  Cancelar(primeira, "Erro & \"grave\" <x>");
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosSmarAPD().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "nfdEntradaCancelar");
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  const std::string cancelamento = p["documento"];
  EXPECT_EQ(cancelamento.rfind("<nfd><inscricaomunicipalemissor>77889</inscricaomunicipalemissor><numeronf>" +
                                   primeira + "</numeronf><motivocancelamento>Erro &amp; \"grave\" &lt;x&gt;"
                               "</motivocancelamento><datacancelamento>30/12/2026</datacancelamento><Signature ",
                               0),
            0u)
      << cancelamento.substr(0, 400);
  // Once more: the system's coded message.
  Cancelar(primeira, "De novo");
  EXPECT_EQ(Descricoes(k), std::vector<std::string>{"E12:Nota ja cancelada"});
  EXPECT_FALSE(k.Sucesso);

  ConferirSegredosMascarados();
  EXPECT_EQ(Salvos().find(digesto), std::string::npos);
  EXPECT_NE(Salvos().find("<hashSenha>********</hashSenha>"), std::string::npos);
}

// The password in any letter case logs in with the same digest; another
// is the system's "Erro:" text.
TEST_F(ProvedorSmarAPD, SenhaEmQualquerCaixaMesmoDigesto) {
  PrepararRota();
  const std::string digesto = HashOpenssl(kSenhaTeste);
  for (const char* senha : {"senhaq9\"&<", "SENHAQ9\"&<", "SenhaQ9\"&<"}) {
    SCOPED_TRACE(senha);
    nfse.Configuracoes().Geral().Emitente().WSSenha = senha;
    nfse.NotasFiscais().Clear();
    Nota("40");
    Emitir("6");
    EXPECT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
    EXPECT_EQ(PedidosSmarAPD().back()["filhos"]["hashSenha"], digesto);
  }
  nfse.Configuracoes().Geral().Emitente().WSSenha = "outra";
  Emitir("6");
  EXPECT_EQ(Descricoes(nfse.WebService().Emite), std::vector<std::string>{":Erro: usuario ou senha invalidos"});
  EXPECT_EQ(nfse.WebService().Emite.Protocolo, "");
}

// What is refused before sending, in its order: nothing travels.
TEST_F(ProvedorSmarAPD, RecusasAntesDoEnvio) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  ConsultarLote("");
  EXPECT_EQ(Descricoes(ws.ConsultaLoteRps), std::vector<std::string>{"X101:Número do Protocolo não informado."});
  ConsultarLink("", "1");
  EXPECT_EQ(Descricoes(ws.ConsultaLinkNFSe), std::vector<std::string>{"X108:Número da NFSe não informado."});
  ConsultarLink("7002", "");
  EXPECT_EQ(Descricoes(ws.ConsultaLinkNFSe), std::vector<std::string>{"X112:Série da NFSe não informada."});
  Cancelar("", "Motivo");
  EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{"X108:Número da NFSe não informado."});
  Cancelar("7002", "");
  EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{"X110:Motivo do Cancelamento não informado."});
  EXPECT_TRUE(PedidosSmarAPD().empty());
  // Services the system does not offer.
  ws.ConsultaNFSeporRps.NumRPS = "1";
  EXPECT_THROW(provedor->ConsultaNFSeporRps(), std::exception);
}

// The lot's answers: a bare "Erro:" text, one inside its own "return", a
// coded item without a description, the receipt with and without its
// element; a tag named in a message is kept as text.
TEST_F(ProvedorSmarAPD, RespostasDoLote) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  const struct {
    const char* nome;
    std::string retorno;
    std::vector<std::string> erros;
    std::string protocolo;
    vero::rtl::TDateTime data;
  } casos[] = {
      {"a bare error text", "Erro: Lote invalido", {":Erro: Lote invalido"}, "", 0},
      {"the error inside its own return", Escapado("<return>Erro: CPF nao cadastrado</return>"),
       {":Erro: CPF nao cadastrado"}, "", 0},
      {"an error beside its text", Escapado("Erro: <return>Lote vazio</return>"), {":Lote vazio"}, "", 0},
      {"code without description", Escapado("<Codigo>E1</Codigo><Descricao></Descricao>"), {}, "", 0},
      {"code and description", Escapado("<Codigo>E2</Codigo><Descricao>Falha</Descricao>"), {"E2:Falha"}, "", 0},
      {"the receipt", Escapado("<nfd><recibo><codrecibo> 991 </codrecibo><datahora>31/01/2025 08:09:10</datahora>"
                               "</recibo></nfd>"),
       {}, "991", EncodeDate(2025, 1, 31) + EncodeTime(8, 9, 10, 0)},
      {"no receipt element", Escapado("<nfd><outro>1</outro></nfd>"), {}, "", 0},
      {"a tag named", "Erro: tag &lt;numeronfd&gt; invalida", {":Erro: tag [numeronfd] invalida"}, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    Nota("50");
    servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("nfdEntrada", c.retorno));
    Emitir("7");
    EXPECT_EQ(Descricoes(ws.Emite), c.erros);
    EXPECT_EQ(ws.Emite.Sucesso, c.erros.empty());
    EXPECT_EQ(ws.Emite.Protocolo, c.protocolo);
    EXPECT_EQ(ws.Emite.Data, c.data);
  }
  // What went: the login and the escaped lot in the element that declares
  // its namespace.
  const std::string corpo = UltimoCorpoEco();
  EXPECT_NE(corpo.find(std::string("<sil:nfdEntrada xmlns:sil=\"") + std::string(kNameSpaceSmarAPD) +
                       "\"><cpfUsuario>usuario</cpfUsuario><hashSenha>" + HashOpenssl(kSenhaTeste) +
                       "</hashSenha><nfd>&lt;tbnfd&gt;&lt;nfd&gt;"),
            std::string::npos)
      << corpo.substr(0, 800);

  // An empty answer and one that is no XML.
  servidor.DefinirRespostaNFSe(200, "");
  Emitir("7");
  // The transport itself refuses an empty answer.
  ASSERT_EQ(ws.Emite.Erros().Count(), 1);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X999");
  EXPECT_NE(ws.Emite.Erros()[0]->Descricao.find("WebService retornou um XML vazio."), std::string::npos);
  servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("nfdEntrada", Escapado("<nfd><recibo>")));
  Emitir("7");
  ASSERT_EQ(ws.Emite.Erros().Count(), 1);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X999");
}

// Without "tag &lt;" a "&gt;" is decoded as usual; with it, every one in
// the text becomes "]".
TEST_F(ProvedorSmarAPD, TagNaMensagemSoComTagAbrindo) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  const struct {
    const char* retorno;
    const char* erro;
  } casos[] = {
      {"Erro: valor 3&gt;2", ":Erro: valor 3>2"},
      {"Erro: tag &lt;a&gt; e tag &lt;b&gt; faltam", ":Erro: tag [a] e tag [b] faltam"},
      {"Erro: tag &lt;a&gt; com 3 &gt; 2", ":Erro: tag [a] com 3 ] 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.retorno);
    servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("nfdEntradaCancelar", c.retorno));
    Cancelar("7002", "Motivo");
    EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{c.erro});
  }
  servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("nfdEntradaCancelar", "Nota cancelada"));
  Cancelar("7002", "Motivo");
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
}

// The lot query's answers: entries without the note skipped, the known
// RPS's note taking its NFS-e, a new note for another; no entry, no
// "return" or an entry without "nfdok" are errors.
TEST_F(ProvedorSmarAPD, RespostasDaConsultaDoLote) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  const auto entrada = [](const std::string& ANumero, const std::string& ARps) {
    return "<tbnfd><nfdok numeronfd=\"" + ANumero + "\"><NewDataSet><NOTA_FISCAL><NumeroNota>" + ANumero +
           "</NumeroNota><ChaveValidacao>CH" + ANumero + "</ChaveValidacao><NumeroRps>" + ARps +
           "</NumeroRps></NOTA_FISCAL></NewDataSet></nfdok></tbnfd>";
  };
  const std::string semNota = "<tbnfd><nfdok><NewDataSet></NewDataSet></nfdok></tbnfd>";
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros;
    int notas;
    const char* numero;
  } casos[] = {
      {"two notes, one entry without its note", RespostaSmarAPD("nfdSaida", Escapado(entrada("801", "60") + semNota +
                                                                                      entrada("802", "61"))),
       {}, 2, "802"},
      {"an entry without its note only", RespostaSmarAPD("nfdSaida", Escapado(semNota)), {}, 1, ""},
      {"no entry", RespostaSmarAPD("nfdSaida", "Erro: Recibo R1 nao encontrado"),
       {":Erro: Recibo R1 nao encontrado", "X203:Não foi retornado nenhuma NFSe."}, 1, ""},
      {"an entry without nfdok", RespostaSmarAPD("nfdSaida", Escapado("<tbnfd><outro/></tbnfd>")),
       {"X999:Erro de Conexão: Resposta sem o elemento nfdok."}, 1, ""},
      {"no return",
       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
       "<ns:nfdSaidaResponse xmlns:ns=\"urn:x\"><outro>1</outro></ns:nfdSaidaResponse></soapenv:Body>"
       "</soapenv:Envelope>",
       {"X999:Erro de Conexão: Resposta sem o elemento return."}, 1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    Nota("60");
    servidor.DefinirRespostaNFSe(200, c.corpo);
    ConsultarLote("R1");
    EXPECT_EQ(Descricoes(ws.ConsultaLoteRps), c.erros);
    EXPECT_EQ(ws.ConsultaLoteRps.Sucesso, c.erros.empty());
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
    EXPECT_EQ(ws.ConsultaLoteRps.NumeroNota, c.numero);
  }
  // The first case again: RPS 60's note took note 801, 802 is a new one.
  nfse.NotasFiscais().Clear();
  Nota("60");
  servidor.DefinirRespostaNFSe(200, casos[0].corpo);
  ConsultarLote("R1");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "801");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().CodigoVerificacao, "CH801");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "802");
  // The receipt went escaped inside the request's own "recibo".
  EXPECT_NE(UltimoCorpoEco().find("<inscricaoMunicipal>77.88-9</inscricaoMunicipal><recibo>&lt;recibo&gt;&lt;"
                                  "codrecibo&gt;R1&lt;/codrecibo&gt;&lt;/recibo&gt;</recibo></sil:nfdSaida>"),
            std::string::npos)
      << UltimoCorpoEco();
}

// The link's answers: the key after "&chave=" in any case, cut at 12
// characters and trimmed; none without it; no "util" is X203.
TEST_F(ProvedorSmarAPD, RespostasDoLink) {
  PrepararEco();
  TNFSeConsultaLinkNFSeResponse& l = nfse.WebService().ConsultaLinkNFSe;
  const struct {
    std::string link;
    const char* protocolo;
  } casos[] = {
      {"https://x.example/v?n=1&chave=ABCDEF123456", "ABCDEF123456"},
      {"https://x.example/v?n=1&CHAVE=abcdef1234567890&z=1", "abcdef123456"},
      {"https://x.example/v?n=1&Chave= AB12", "AB12"},
      {"https://x.example/v?chave=ABCDEF123456", ""},
      {"https://x.example/v", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.link);
    const std::string util = "<util><urlAutenticidade>" + Escapado(c.link) + "</urlAutenticidade></util>";
    servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("urlNfd", Escapado(util)));
    ConsultarLink("9", "1");
    EXPECT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
    EXPECT_EQ(l.Link, c.link);
    EXPECT_EQ(l.Protocolo, c.protocolo);
  }
  // The four elements unescaped in the element, no login.
  EXPECT_NE(UltimoCorpoEco().find(std::string("<sil:urlNfd xmlns:sil=\"") + std::string(kNameSpaceSmarAPD) +
                                  "\"><codigoMunicipio>3000001</codigoMunicipio><numeroNfd>9</numeroNfd>"
                                  "<serieNfd>1</serieNfd><inscricaoMunicipal>77889</inscricaoMunicipal></sil:urlNfd>"),
            std::string::npos)
      << UltimoCorpoEco();
  servidor.DefinirRespostaNFSe(200, RespostaSmarAPD("urlNfd", "Erro: Nota 9 nao encontrada"));
  ConsultarLink("9", "1");
  EXPECT_EQ(Descricoes(l), (std::vector<std::string>{":Erro: Nota 9 nao encontrada",
                                                      "X203:Não foi retornado nenhuma NFSe."}));
  EXPECT_EQ(l.Link, "");
}

TEST(DataHoraSmarAPD, DiaPrimeiroComHoraAteOndeVai) {
  const struct {
    const char* texto;
    vero::rtl::TDateTime esperado;
  } casos[] = {
      {"06/05/2024 10:20:30", EncodeDate(2024, 5, 6) + EncodeTime(10, 20, 30, 0)},
      {" 06/05/2024 10:20 ", EncodeDate(2024, 5, 6) + EncodeTime(10, 20, 0, 0)},
      {"06/05/2024", EncodeDate(2024, 5, 6)},
      {"31/02/2024 10:00:00", 0},
      {"2024-05-06T10:20:30", 0},
      {"", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(DataHoraSmarAPD(c.texto), c.esperado) << c.texto;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
