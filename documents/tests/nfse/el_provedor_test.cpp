// The EL provider in its own layout through the factory: against the EL
// stand-in (Colatina's description, sessions tracked, the lot judged by the
// EL schema) for the session around every emission and what each request
// carries, and on the echo route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/EL/ELProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// An answer of the system: the content escaped in "return".
std::string RespostaEL(const std::string& AOperacao, const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<S:Body><ns2:" +
         AOperacao + "Response xmlns:ns2=\"http://des36.el.com.br:8080/el-issonline/\"><return>" +
         vero::foundation::EscaparTextoXml(AConteudo) + "</return></ns2:" + AOperacao +
         "Response></S:Body></S:Envelope>";
}

class ProvedorEL : public TRotaWsdlTeste {
 protected:
  // The system is called without a client certificate.
  std::string URLSemCertificado(const std::string& ARota) const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + ARota;
  }
  void PrepararRota() {
    std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_el_falhas.json");
    Preparar({.Provedor = "EL", .Versao = "1.00", .Endereco = URLSemCertificado("el/cidade")});
    el = dynamic_cast<TVozuNFSeProviderEL*>(provedor);
    ASSERT_NE(el, nullptr);
  }
  void PrepararEco() {
    Preparar({.Provedor = "EL", .Versao = "1.00", .Endereco = URLSemCertificado("eco-el")});
    el = dynamic_cast<TVozuNFSeProviderEL*>(provedor);
    ASSERT_NE(el, nullptr);
  }
  // Notes the EL writer takes: one service item each.
  void NotasEL(std::initializer_list<const char*> rps) {
    Notas(rps);
    for (int i = 0; i < nfse.NotasFiscais().Count(); ++i) {
      TNFSe& n = nfse.NotasFiscais().Items(i).NFSe();
      n.Prestador.RazaoSocial = "Prestadora";
      n.Prestador.Endereco.Endereco = "Rua A";
      n.Prestador.Endereco.Numero = "1";
      n.Prestador.Endereco.Bairro = "Centro";
      n.Prestador.Endereco.CodigoMunicipio = "3000001";
      n.Prestador.Endereco.xMunicipio = "Cidade Teste";
      n.Prestador.Endereco.UF = "PR";
      n.Prestador.Contato.Email = "p@example.com";
      n.Tomador.Endereco.xMunicipio = "Cidade Teste";
      n.Tomador.Contato.Email = "t@example.com";
      TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
      it.codLCServico = "0107";
      it.CodServico = "0107";
      it.Quantidade = 1;
      it.Unidade = "UN";
      it.Descricao = "Suporte";
      it.Aliquota = 5;
      it.ValorUnitario = 1000;
      it.ValorISS = 50;
    }
  }
  TNFSeEmiteResponse& Emitir(const std::string& ALote = "17") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
    return e;
  }
  std::vector<nlohmann::json> PedidosEL() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_el.jsonl");
  }
  std::vector<std::string> Operacoes() const {
    std::vector<std::string> r;
    for (const auto& p : PedidosEL()) r.push_back(p.value("operacao", "?"));
    return r;
  }
  void FalharEL(const std::string& AOperacao, const std::string& AModo) {
    std::ofstream(servidor.Pasta() / "nfse_el_falhas.json") << nlohmann::json{{AOperacao, {{"modo", AModo}}}}.dump();
  }
  // The schema's verdict on the last lot, for a failure's message.
  std::string VereditoDoLote() const {
    std::string v;
    for (const auto& p : PedidosEL())
      if (p.contains("erro_xsd")) v = p["erro_xsd"].dump() + "\n" + p.value("lote", "");
    return v;
  }
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }

  TVozuNFSeProviderEL* el = nullptr;
};

TEST_F(ProvedorEL, FabricaConfiguracaoECodigos) {
  PrepararRota();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(g.MaxRpsLote, 5);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarSituacao && s.ConsultarLote && s.ConsultarRps &&
              s.ConsultarNfse && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteSincrono || s.EnviarUnitario || s.SubstituirNfse || s.ConsultarFaixaNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "el-nfse.xsd");
  EXPECT_EQ(provedor->GetConfigMsgDados().XmlRps.NameSpace, std::string(kNameSpaceLeiauteEL));
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, "");
  EXPECT_TRUE(el->HashIdentificador.empty());

  using Sit = TSituacaoLoteRps;
  const struct {
    const char* codigo;
    Sit valor;
    bool ok;
    const char* descricao;
  } situacoes[] = {{"1", Sit::slNaoProcessado, true, "Lote Não Processado"},
                   {"2", Sit::slProcessadoErro, true, "Lote Processado com Erro"},
                   {"3", Sit::slProcessadoAviso, true, "Lote Processado com Aviso"},
                   {"4", Sit::slProcessadoSucesso, true, "Lote Processado com Sucesso"},
                   {"9", Sit::slNaoProcessado, false, "Lote Não Processado"}};
  for (const auto& c : situacoes) {
    SCOPED_TRACE(c.codigo);
    bool ok = !c.ok;
    const Sit v = el->StrToSituacaoLoteRps(ok, c.codigo);
    EXPECT_EQ(v, c.valor);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(el->SituacaoLoteRpsDescricao(v), c.descricao);
    if (c.ok) { EXPECT_EQ(el->SituacaoLoteRpsToStr(v), c.codigo); }
  }
  EXPECT_EQ(el->SituacaoLoteRpsToStr(Sit::slNaoRecebido), "");

  IVozuNFSeXProvider& p = *nfse.Provider();
  EXPECT_EQ(p.IssRetidoToStr(TnfseIssRetido::stRetencao), "2");
  EXPECT_EQ(p.IssRetidoToStr(TnfseIssRetido::stNormal), "1");
  EXPECT_EQ(p.IssRetidoToStr(TnfseIssRetido::stSubstituicao), "");
  bool ok = false;
  EXPECT_EQ(p.StrToIssRetido(ok, "1"), TnfseIssRetido::stNormal);
  EXPECT_EQ(p.StrToIssRetido(ok, "7"), TnfseIssRetido::stNormal);
  EXPECT_FALSE(ok);
  EXPECT_EQ(p.IssRetidoDescricao(TnfseIssRetido::stRetencao), "Retido");
  EXPECT_EQ(p.IssRetidoDescricao(TnfseIssRetido::stNormal), "Não Retido");
  EXPECT_EQ(p.IssRetidoDescricao(TnfseIssRetido::stSubstituicao), "");
  EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP), "6");
  EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, "8"), TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_FALSE(ok);
}

// The session around the lot: the opening with the CNPJ's digits and the
// password as text, the lot of the same session (the schema judges it),
// the closing of that session; the password never in a saved file.
TEST_F(ProvedorEL, EmiteNumaSessaoAbertaEFechada) {
  PrepararRota();
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  NotasEL({"31", "32"});
  TNFSeEmiteResponse& e = Emitir("17");
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << VereditoDoLote();
  const auto pedidos = PedidosEL();
  ASSERT_EQ(Operacoes(), (std::vector<std::string>{"autenticarContribuinte", "EnviarLoteRpsEnvio", "finalizarSessao"}));
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "");
    // No action (the transport leaves an empty header out).
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  }
  EXPECT_EQ(pedidos[0]["filhos"]["identificacaoPrestador"], "11222333000181");
  EXPECT_EQ(pedidos[0]["senha"], kSenhaTeste);
  const std::string sessao = pedidos[0]["sessao"];
  ASSERT_FALSE(sessao.empty());
  EXPECT_EQ(el->HashIdentificador, sessao);
  EXPECT_EQ(pedidos[1]["sessao"], sessao);
  EXPECT_EQ(pedidos[1]["valido"], true) << pedidos[1]["erro_xsd"] << "\n" << pedidos[1]["lote"];
  EXPECT_EQ(pedidos[2]["sessao"], sessao);
  const std::string lote = pedidos[1]["lote"];
  EXPECT_NE(lote.find("<Id>0000000000017</Id><NumeroLote>17</NumeroLote><QuantidadeRps>2</QuantidadeRps>"),
            std::string::npos)
      << lote;
  EXPECT_NE(lote.find("<CpfCnpj>11222333000181</CpfCnpj><IndicacaoCpfCnpj>2</IndicacaoCpfCnpj>"
                      "<InscricaoMunicipal>12345</InscricaoMunicipal>"),
            std::string::npos);
  EXPECT_NE(lote.find("<ListaRps><Rps>"), std::string::npos);
  EXPECT_NE(e.XmlEnvio().find("<arquivo><![CDATA[<LoteRps xmlns=\"http://www.el.com.br/nfse/xsd/el-nfse.xsd\""),
            std::string::npos);
  EXPECT_FALSE(e.Protocolo.empty());
  EXPECT_EQ(e.Lote, "17");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", e.Data), "2026-12-01 10:25");
  ConferirSegredosMascarados();

  // A second emission opens a session of its own.
  Emitir("18");
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto segunda = PedidosEL();
  ASSERT_EQ(segunda.size(), 6u);
  EXPECT_NE(segunda[3]["sessao"], sessao);
  EXPECT_EQ(segunda[4]["sessao"], segunda[3]["sessao"]);
}

// A lot number of 13 characters or more goes into Id as it is; a CPF
// issuer is indicated "1".
TEST_F(ProvedorEL, IdDoLoteEIndicacaoDoCpf) {
  PrepararRota();
  nfse.Configuracoes().Geral().Emitente().CNPJ = "123.456.789-09";
  NotasEL({"31"});
  TNFSeEmiteResponse& e = Emitir("12345678901234");
  const std::string msg = e.XmlEnvio();
  EXPECT_NE(msg.find("<Id>12345678901234</Id>"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<CpfCnpj>12345678909</CpfCnpj><IndicacaoCpfCnpj>1</IndicacaoCpfCnpj>"), std::string::npos);
}

// What stops the emission at the opening: nothing is sent but the opening,
// and the last run's success does not stay.
TEST_F(ProvedorEL, AberturaQueNaoDaIdentificadorNaoEnviaOLote) {
  PrepararRota();
  NotasEL({"31"});
  ASSERT_TRUE(Emitir().Sucesso);
  const struct {
    const char* nome;
    const char* modo;  // of the opening
    std::vector<std::string> erros;
  } casos[] = {
      {"return without identifier", "sem_return", {"X215"}},
      {"nothing in the Body", "corpo_vazio", {"X201"}},
      // The transport itself refuses an empty reply.
      {"empty reply", "vazio", {"X999"}},
      {"server error", "http500", {"X999"}},
      {"no XML in return", "lixo", {"X999"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
    FalharEL("autenticarContribuinte", c.modo);
    TNFSeEmiteResponse& e = Emitir();
    EXPECT_EQ(Codigos(e), c.erros) << ErrosDaRespostaNFSe(e);
    EXPECT_FALSE(e.Sucesso);
    EXPECT_TRUE(el->HashIdentificador.empty());
    EXPECT_EQ(Operacoes(), std::vector<std::string>{"autenticarContribuinte"});
  }
}

// A refused check: the error first, the opening goes out empty (the
// stand-in refuses an empty Body) and no lot follows.
TEST_F(ProvedorEL, ChecagensDaAbertura) {
  PrepararRota();
  NotasEL({"31"});
  const struct {
    const char* nome;
    std::string lote, cnpj, senha, erro;
  } casos[] = {
      {"no lot", "", "11222333000181", kSenhaTeste, "X111"},
      {"no CNPJ", "17", "", kSenhaTeste, "X130"},
      {"no password", "17", "11222333000181", "", "X120"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.cnpj;
    nfse.Configuracoes().Geral().Emitente().WSSenha = c.senha;
    TNFSeEmiteResponse& e = Emitir(c.lote);
    ASSERT_GE(e.Erros().Count(), 1);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.erro) << ErrosDaRespostaNFSe(e);
    EXPECT_FALSE(e.Sucesso);
    const auto pedidos = PedidosEL();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["recusa"], "Body vazio");
  }
}

// Six RPS are refused by the lot check inside an opened and closed session;
// a closing failure is one more error that leaves the emission's mark.
TEST_F(ProvedorEL, LoteGrandeEFalhaAoFechar) {
  PrepararRota();
  NotasEL({"31", "32", "33", "34", "35", "36"});
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 5 RPS) excedido. Quantidade atual: 6");
  EXPECT_EQ(Operacoes(), (std::vector<std::string>{"autenticarContribuinte", "finalizarSessao"}));

  std::filesystem::remove(servidor.Pasta() / "nfse_el.jsonl");
  NotasEL({"31"});
  FalharEL("finalizarSessao", "http500");
  Emitir();
  EXPECT_TRUE(e.Sucesso);
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X999"});
  EXPECT_EQ(Operacoes(), (std::vector<std::string>{"autenticarContribuinte", "EnviarLoteRpsEnvio", "finalizarSessao"}));
}

// After the emission, every query and the cancellation against what the
// stand-in issued; the notes are rebuilt from their RPS and the reply.
TEST_F(ProvedorEL, ConsultasECancelamento) {
  PrepararRota();
  NotasEL({"41", "42"});
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);

  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo = e.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.Situacao, "4");
  EXPECT_EQ(s.DescSituacao, "Lote Processado com Sucesso");
  EXPECT_EQ(s.Lote, "17");

  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = e.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  ASSERT_EQ(l.Resumos().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TNotaFiscal& nota = nfse.NotasFiscais().Items(i);
    EXPECT_EQ(l.Resumos()[i]->NumeroRps, nota.NFSe().IdentificacaoRps.Numero);
    EXPECT_EQ(nota.NFSe().Numero, l.Resumos()[i]->NumeroNota);
    EXPECT_EQ(nota.XmlNfse.find("<notasFiscais xmlns=\"http://www.el.com.br/nfse/xsd/el-nfse.xsd\"><Nfse><Id>ID"),
              0u)
        << nota.XmlNfse;
    EXPECT_NE(nota.XmlNfse.find("<Serie>NFS-e</Serie>"), std::string::npos);
  }
  const std::string numero = l.Resumos()[1]->NumeroNota;
  auto ultimo = [&] { return PedidosEL().back(); };
  EXPECT_EQ(ultimo()["filhos"]["numeroProtocolo"], e.Protocolo);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "42";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.NumeroNota, numero);
  EXPECT_EQ(r.IdNota, "ID" + numero);
  EXPECT_EQ(ultimo()["filhos"]["identificacaoRps"], "42");

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().NumeroIniNFSe = numero;
  c.InfConsultaNFSe().NumeroFinNFSe = "999";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.NumeroRps, "42");
  EXPECT_EQ(ultimo()["operacao"], "ConsultarNfseEnvio");
  EXPECT_EQ(ultimo()["filhos"]["numeroNfse"], numero);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = numero;
  k.InfCancelamento().MotCancelamento = "Erro \"de\" & <digitacao>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_EQ(k.Situacao, "C");
  EXPECT_EQ(k.NumeroNota, numero);
  // No reason travels.
  EXPECT_EQ(ultimo()["filhos"].size(), 2u);
  ConferirSegredosMascarados();
}

// Inputs refused before anything is sent; a caller's value arrives as
// text.
TEST_F(ProvedorEL, RecusasEValoresComoTexto) {
  PrepararRota();
  provedor->ConsultaSituacao();
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaSituacao), std::vector<std::string>{"X101"});
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaLoteRps), std::vector<std::string>{"X101"});
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaNFSeporRps), std::vector<std::string>{"X102"});
  nfse.WebService().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(nfse.WebService().ConsultaNFSe), std::vector<std::string>{"X108"});
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(nfse.WebService().CancelaNFSe), std::vector<std::string>{"X108"});
  EXPECT_TRUE(PedidosEL().empty());

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "7\"&<8";
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(PedidosEL().size(), 1u);
  EXPECT_EQ(PedidosEL()[0]["filhos"]["identificacaoRps"], "7\"&<8");
  EXPECT_EQ(PedidosEL()[0]["recusa"], "");
}

// The answers of the queries the system may give, on the echo route.
TEST_F(ProvedorEL, RespostasDasConsultas) {
  PrepararEco();
  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros;
    const char* descricao;
  } situacoes[] = {
      {"with warning", RespostaEL("ConsultarSituacaoLoteRpsEnvio",
                                  "<numeroLote>5</numeroLote><situacaoLoteRps>3</situacaoLoteRps>"),
       {}, "Lote Processado com Aviso"},
      {"code outside the table", RespostaEL("ConsultarSituacaoLoteRpsEnvio", "<situacaoLoteRps>8</situacaoLoteRps>"),
       {}, "Lote Não Processado"},
      {"messages, no return",
       "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><r><mensagens>E1 - Um</mensagens>"
       "<mensagens><mensagens>E2 - Dois - Corrija</mensagens></mensagens></r></S:Body></S:Envelope>",
       {"E1", "E2"}, ""},
      // The transport itself refuses an empty reply.
      {"empty", "", {"X999"}, ""},
  };
  for (const auto& c : situacoes) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, c.corpo);
    s.Protocolo = "9";
    s.DescSituacao.clear();
    provedor->ConsultaSituacao();
    EXPECT_EQ(Codigos(s), c.erros) << ErrosDaRespostaNFSe(s);
    EXPECT_EQ(s.DescSituacao, c.descricao);
  }

  // Three notes of a lot for three local notes; then one note at the top
  // without a number.
  nfse.NotasFiscais().Clear();
  for (const char* n : {"1", "2", "3"}) {
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
    nfse.NotasFiscais().Items(nfse.NotasFiscais().Count() - 1).XmlRps =
        std::string("<Rps><IdentificacaoRps><Numero>") + n + "</Numero></IdentificacaoRps><Tipo>1</Tipo></Rps>";
  }
  std::string lista;
  for (const char* n : {"3", "1", "2"})
    lista += std::string("<nfeRpsNotaFiscal><idNota>K") + n + "</idNota><numero>10" + n + "</numero><rpsNumero>" + n +
             "</rpsNumero><situacao>A</situacao></nfeRpsNotaFiscal>";
  servidor.DefinirRespostaNFSe(200, RespostaEL("ConsultarLoteRpsEnvio", "<notasFiscais>" + lista + "</notasFiscais>"));
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "9";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  ASSERT_EQ(l.Resumos().Count(), 3);
  EXPECT_EQ(l.Resumos()[0]->NumeroNota, "103");
  for (int i = 0; i < 3; ++i) {
    TNFSe& n = nfse.NotasFiscais().Items(i).NFSe();
    EXPECT_EQ(n.Numero, "10" + n.IdentificacaoRps.Numero);
  }
  servidor.DefinirRespostaNFSe(200,
                               RespostaEL("ConsultarLoteRpsEnvio", "<notasFiscais><numero></numero></notasFiscais>"));
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(l), std::vector<std::string>{"X203"});
  EXPECT_EQ(l.Resumos().Count(), 0);
  // No local note: the fields only.
  nfse.NotasFiscais().Clear();
  servidor.DefinirRespostaNFSe(200, RespostaEL("ConsultarLoteRpsEnvio", "<notasFiscais>" + lista + "</notasFiscais>"));
  provedor->ConsultaLoteRps();
  EXPECT_TRUE(l.Sucesso);
  EXPECT_EQ(l.Resumos().Count(), 0);

  // The RPS number returned replaces the one asked for.
  servidor.DefinirRespostaNFSe(
      200, RespostaEL("ConsultarNfseRpsEnvio", "<nfeRpsNotaFiscal><numero>55</numero><rpsNumero>8</rpsNumero>"
                                               "</nfeRpsNotaFiscal>"));
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "7";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(r.NumRPS, "8");
  EXPECT_EQ(r.NumeroNota, "55");
  // A reply that does not parse.
  servidor.DefinirRespostaNFSe(200, RespostaEL("ConsultarNfseRpsEnvio", "<aberto>"));
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Codigos(r), std::vector<std::string>{"X999"});
}

// An opening the system refuses with a message: the message is no
// identifier, so no lot goes (the echo would answer it the same).
TEST_F(ProvedorEL, AberturaRecusadaComMensagem) {
  PrepararEco();
  NotasEL({"31"});
  servidor.DefinirRespostaNFSe(200, RespostaEL("autenticarContribuinte", "<mensagens>E7 - Senha invalida</mensagens>"));
  TNFSeEmiteResponse& e = Emitir();
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X215"}) << ErrosDaRespostaNFSe(e);
  EXPECT_TRUE(el->HashIdentificador.empty());
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

// The messages' readings: "code - description - correction" by parts.
TEST_F(ProvedorEL, MensagensPorPartes) {
  PrepararEco();
  const struct {
    const char* xml;
    const char* codigo;
    const char* descricao;
    const char* correcao;
  } casos[] = {
      {"<mensagens>E1 - Falta - Informe</mensagens>", "E1", "Falta", "Informe"},
      {"<mensagens>E2 - Falta</mensagens>", "E2", "Falta", ""},
      {"<mensagens>Sem separador</mensagens>", "", "Sem separador", ""},
      {"<mensagens>E3 - A - B - C</mensagens>", "E3", "A", ""},
      {"<mensagens><mensagens> E4 - Aninhada </mensagens></mensagens>", "E4", "Aninhada", ""},
      {"<mensagens>\"x - y\"</mensagens>", "", "\"x - y\"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xml);
    TVozuXmlDocument doc;
    doc.LoadFromXml(std::string("<r><return>") + c.xml + "</return></r>");
    TNFSeConsultaSituacaoResponse r;
    el->ProcessarMensagemErros(doc.Root(), r, "return", "mensagens");
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.codigo);
    EXPECT_EQ(r.Erros()[0]->Descricao, c.descricao);
    EXPECT_EQ(r.Erros()[0]->Correcao, c.correcao);
  }
}

TEST_F(ProvedorEL, MontarXmlNfse) {
  PrepararEco();
  const std::string rps =
      "<?xml version=\"1.0\"?><Rps><Id>1</Id><LocalPrestacao>1</LocalPrestacao><IssRetido>2</IssRetido>"
      "<DataEmissao>2026-12-01</DataEmissao><DadosPrestador><a/></DadosPrestador><Status>1</Status></Rps>";
  const std::string nota = "<nfeRpsNotaFiscal><idNota>ID9</idNota><numero>9</numero><rpsNumero>4</rpsNumero>"
                           "</nfeRpsNotaFiscal>";
  EXPECT_EQ(el->MontarXmlNfse(rps, nota),
            "<notasFiscais xmlns=\"http://www.el.com.br/nfse/xsd/el-nfse.xsd\"><Nfse><Id>ID9</Id>"
            "<LocalPrestacao>1</LocalPrestacao><IssRetido>2</IssRetido><DataEmissao>2026-12-01</DataEmissao>"
            "<IdentificacaoNfse><Numero>9</Numero><NumeroRps>4</NumeroRps><Serie>NFS-e</Serie></IdentificacaoNfse>"
            "<DadosPrestador><a/></DadosPrestador><Status>1</Status></Nfse></notasFiscais>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
