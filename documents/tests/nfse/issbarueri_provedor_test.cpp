// The ISSBarueri provider through the factory against the stand-in
// (testsupport/sefaz/nfse_barueri.py): the remittance file read back by
// positions written out here, the protocol carried from the emission to the
// status and the batch queries, the return file's codes, the NFS-e
// downloaded, the cancellation file, the received-notes query, and the
// replies the system may give.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/ISSBarueri/ISSBarueriProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/PedidosGravados.h"

namespace vero::documents::nfse::testes {
namespace {

namespace rtl = vero::rtl;

constexpr const char* kNameSpace = "http://www.barueri.sp.gov.br/nfe";

class ProvedorISSBarueri : public TRotaWsdlTeste {
 protected:
  void PrepararBarueri(const std::string& AParams = {}) {
    const std::string linhas = std::string("ProNameSpace=") + kNameSpace + "\nHomNameSpace=" + kNameSpace +
                               "\nProLinkURL=" + servidor.URLNFSe("barueri/nfe/xmlNFe.ashx") + "\n" +
                               (AParams.empty() ? "" : "Params=" + AParams + "\n");
    Preparar({.Provedor = "ISSBarueri", .Versao = "1.00", .LinhasCidade = linhas,
              .Endereco = servidor.URLNFSe("barueri")});
    std::filesystem::remove(servidor.Pasta() / "nfse_barueri.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_barueri_falhas.json");
    nfse.Relogio = [] { return rtl::EncodeDate(2026, 12, 30) + rtl::EncodeTime(14, 5, 6, 789); };
    barueri = dynamic_cast<TVozuNFSeProviderISSBarueri*>(provedor);
    ASSERT_NE(barueri, nullptr);
  }
  std::vector<nlohmann::json> PedidosBarueri() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_barueri.jsonl");
  }
  void FalharBarueri(const std::string& AOperacao, const std::string& AModo) {
    std::ofstream(servidor.Pasta() / "nfse_barueri_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", AModo}}}}.dump();
  }
  void Emitir(std::initializer_list<const char*> rps) {
    Notas(rps);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "33";
    provedor->Emite();
  }
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  static size_t Caracteres(const std::string& texto) {
    size_t n = 0;
    for (unsigned char c : texto) n += (c & 0xC0) != 0x80;
    return n;
  }
  static std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> r;
    size_t p = 0;
    for (size_t fim; (fim = texto.find("\r\n", p)) != std::string::npos; p = fim + 2) r.push_back(texto.substr(p, fim - p));
    EXPECT_EQ(p, texto.size()) << "the file does not end in CR LF";
    return r;
  }

  TVozuNFSeProviderISSBarueri* barueri = nullptr;
};

TEST_F(ProvedorISSBarueri, FabricaEConfiguracao) {
  PrepararBarueri();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_TRUE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_EQ(g.FormatoRps, TFormatoArquivo::tfaTxt);
  EXPECT_EQ(g.MaxRpsLote, 1000);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarSituacao && s.ConsultarLote && s.ConsultarServicoTomado &&
              s.CancelarNfse);
  EXPECT_FALSE(s.EnviarUnitario || s.EnviarLoteSincrono || s.ConsultarRps || s.ConsultarNfse || s.SubstituirNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico);
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "nfe");
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.ElementoDoc, "NFeLoteEnviarArquivo");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_FALSE(a.Rps || a.LoteRps || a.CancelarNFSe);
}

TEST_F(ProvedorISSBarueri, SituacoesETributacaoNosCodigosDaCidade) {
  PrepararBarueri();
  using SL = TSituacaoLoteRps;
  const struct {
    SL valor;
    const char* codigo;
    const char* descricao;
  } situacoes[] = {
      {SL::slNaoProcessado, "-2", "Aguardando Processamento"}, {SL::slEmProcessamento, "-1", "Em Processamento"},
      {SL::slValidado, "0", "Arquivo Validado"},               {SL::slImportado, "1", "Arquivo Importado"},
      {SL::slProcessadoErro, "2", "Arquivo com Erros"},
  };
  for (const auto& c : situacoes) {
    EXPECT_EQ(provedor->SituacaoLoteRpsToStr(c.valor), c.codigo);
    EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(c.valor), c.descricao);
    bool ok = false;
    EXPECT_EQ(provedor->StrToSituacaoLoteRps(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok) << c.codigo;
  }
  EXPECT_EQ(provedor->SituacaoLoteRpsToStr(SL::slProcessadoSucesso), "");
  EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(SL::slProcessadoSucesso), "");
  bool ok = true;
  const SL fora = provedor->StrToSituacaoLoteRps(ok, "5");
  EXPECT_FALSE(ok);
  EXPECT_EQ(fora, SL::slNaoProcessado);
  EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(fora), "Aguardando Processamento");

  using TT = TTipoTributacaoRPS;
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttTribnoMun), "1");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttTribforaMun), "2");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttTribnoMunIsento), "3");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttTribnoMunSuspensa), "4");
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttExpServicos), "");
  ok = true;
  EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, "9"), TT::ttTribnoMun);
  EXPECT_FALSE(ok);
}

// Header and trailer by the city's positions: line counts with and
// without withholdings and "PMB004", totals in cents, the remittance
// number cut in the header, the date and milliseconds of a cancelled
// first note.
TEST_F(ProvedorISSBarueri, CabecalhoERodapeDaRemessa) {
  const struct {
    const char* nome;
    std::string params;
    std::vector<double> servicos;
    double ir, pis;
    std::string remessa;
    bool cancelada;
    const char* cabecalho;
    const char* rodape;
  } casos[] = {
      {"two notes, nothing withheld", "", {1000, 234.5}, 0, 0, "", false, "112345  PMB00200000000017",
       "90000004000000000123450000000000000000"},
      {"one note, IR and PIS withheld", "", {1234.5}, 15, 6.5, "", false, "112345  PMB00200000000017",
       "90000005000000000123450000000000002150"},
      {"PMB004: two more lines once", "PMB004:", {1000, 234.5}, 0, 0, "", false, "112345  PMB00400000000017",
       "90000006000000000123450000000000000000"},
      {"a long remittance number is cut", "", {10}, 0, 0, "123456789012345", false, "112345  PMB00212345678901",
       "90000003000000000001000000000000000000"},
      {"a cancelled first note: today and its milliseconds", "", {10}, 0, 0, "77", true, "112345  PMB00220261230789",
       "90000003000000000001000000000000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    PrepararBarueri(c.params);
    nfse.NotasFiscais().Clear();
    for (size_t i = 0; i < c.servicos.size(); ++i) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(n, std::to_string(17 + i));
      n.Servico.Valores.ValorServicos = c.servicos[i];
      n.Servico.Valores.ValorIr = c.ir;
      n.Servico.Valores.ValorPis = c.pis;
      n.IdentificacaoRemessa = i == 0 ? c.remessa : "";
      if (c.cancelada && i == 0) n.StatusRps = TStatusRPS::srCancelado;
    }
    const auto r = barueri->MontarRemessa("REGISTROS\r\n");
    const std::vector<std::string> linhas = Linhas(r.Texto);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], c.cabecalho);
    EXPECT_EQ(linhas[1], "REGISTROS");
    EXPECT_EQ(linhas[2], c.rodape);
    if (!c.cancelada) { EXPECT_EQ(r.Identificacao, c.remessa.empty() ? "17" : c.remessa); }
  }
}

// Two RPS sent, the protocol turned into the return file's name, the file
// downloaded: the note line read into the response, the NFS-e fetched from
// the download page and loaded into the note of its RPS.
TEST_F(ProvedorISSBarueri, EmiteConsultaSituacaoEBaixaOArquivo) {
  PrepararBarueri();
  Emitir({"17", "18"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  auto pedidos = PedidosBarueri();
  ASSERT_FALSE(pedidos.empty()) << ErrosDaRespostaNFSe(e);
  auto p = pedidos.back();
  ASSERT_EQ(p["recusa"], "") << p.dump();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(p["operacao"], "NFeLoteEnviarArquivo");
  EXPECT_EQ(p["tipo"], std::string("application/soap+xml;action=\"") + kNameSpace + "/NFeLoteEnviarArquivo\"");
  EXPECT_EQ(p["declaracoes"], nlohmann::json::array({"xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\"",
                                                     std::string("xmlns:nfe=\"") + kNameSpace + "\""}));
  EXPECT_EQ(p["nome_arquivo"], "Rps-017.txt");
  EXPECT_EQ(p["mensagem"], e.XmlEnvio());
  const std::vector<std::string> linhas = Linhas(p["arquivo"]);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], "112345  PMB00200000000017");
  for (int i : {1, 2}) {
    EXPECT_EQ(Caracteres(linhas[i]), 1970u);
    EXPECT_EQ(linhas[i].substr(0, 6), "2RPS  ");
    EXPECT_EQ(linhas[i].substr(18, 7), i == 1 ? "0000017" : "0000018");
  }
  EXPECT_EQ(linhas[3], "90000004000000000200000000000000000000");
  EXPECT_FALSE(e.Protocolo.empty());
  // The RPS files are text.
  EXPECT_NE(nfse.NotasFiscais().Items(0).NomeArqRps.find("17A1-rps.txt"), std::string::npos)
      << nfse.NotasFiscais().Items(0).NomeArqRps;

  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo = e.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  p = PedidosBarueri().back();
  EXPECT_EQ(p["operacao"], "NFeLoteStatusArquivo");
  EXPECT_EQ(p["mensagem"], std::string("<NFeLoteStatusArquivo xmlns=\"") + kNameSpace +
                               "\"><InscricaoMunicipal>12345</InscricaoMunicipal><CPFCNPJContrib>" +
                               nfse.Configuracoes().Geral().Emitente().CNPJ +
                               "</CPFCNPJContrib><ProtocoloRemessa>" + e.Protocolo +
                               "</ProtocoloRemessa></NFeLoteStatusArquivo>");
  EXPECT_EQ(s.Protocolo, "RET" + e.Protocolo + ".txt");
  EXPECT_EQ(s.NumeroRps, "00000000017");
  EXPECT_EQ(s.Situacao, "1");
  EXPECT_EQ(s.DescSituacao, "Arquivo Importado");
  EXPECT_EQ(s.Data, rtl::EncodeDate(2026, 12, 29) + rtl::EncodeTime(9, 45, 0, 0));

  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = s.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  pedidos = PedidosBarueri();
  ASSERT_GE(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[pedidos.size() - 2]["operacao"], "NFeLoteBaixarArquivo");
  EXPECT_NE(pedidos[pedidos.size() - 2]["mensagem"].get<std::string>().find("<NomeArqRetorno>" + s.Protocolo +
                                                                            "</NomeArqRetorno>"),
            std::string::npos);
  // The download page was asked with the note's code and recipient.
  EXPECT_EQ(pedidos.back()["operacao"], "xmlNFe");
  // The header's remittance number, as the header carries it.
  EXPECT_EQ(l.NumeroRps, "00000000017");
  EXPECT_EQ(l.SerieNota, "A1");
  EXPECT_FALSE(l.NumeroNota.empty());
  EXPECT_EQ(l.Protocolo, "AUT" + std::string(6 - l.NumeroNota.size(), '0') + l.NumeroNota + "X");
  EXPECT_EQ(l.SerieRps, "A1");
  const std::string numero = std::to_string(std::stoi(l.NumeroNota));
  EXPECT_EQ(l.IdNota, "ID" + numero);
  EXPECT_EQ(l.Situacao, "1");
  EXPECT_EQ(l.DescSituacao, "Arquivo Importado");
  EXPECT_EQ(l.Data, rtl::EncodeDate(2026, 12, 29) + rtl::EncodeTime(10, 30, 15, 0));
  EXPECT_EQ(l.Link, servidor.URLNFSe("barueri/nfe/xmlNFe.ashx") + "?codigoautenticidade=" + l.Protocolo +
                        "&numdoc=44555666000199");
  EXPECT_EQ(pedidos.back()["caminho"], "/nfse/barueri/nfe/xmlNFe.ashx?codigoautenticidade=" + l.Protocolo +
                                           "&numdoc=44555666000199");
  EXPECT_NE(l.XmlRetorno().find("<ConsultarNfeServPrestadoResposta>"), std::string::npos) << l.XmlRetorno();
  TNotaFiscal* nota = nfse.NotasFiscais().FindByRps("17");
  ASSERT_NE(nota, nullptr);
  EXPECT_EQ(nota->NFSe().Numero, numero);
  EXPECT_EQ(nota->NFSe().CodigoVerificacao, l.Protocolo);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  ConferirSegredosMascarados();
}

// A return file whose records carry the city's codes: each an error with
// the table's texts, no success, no download.
TEST_F(ProvedorISSBarueri, CodigosDoArquivoDeRetorno) {
  PrepararBarueri();
  Emitir({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  FalharBarueri("NFeLoteBaixarArquivo", "codigos");
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "RET" + e.Protocolo + ".txt";
  provedor->ConsultaLoteRps();
  EXPECT_FALSE(l.Sucesso);
  ASSERT_EQ(Codigos(l), (std::vector<std::string>{"205", "999"})) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.Erros()[0]->Descricao, "Número de RPS já enviado");
  EXPECT_EQ(l.Erros()[0]->Correcao, "Informar um Número de RPS Válido");
  EXPECT_EQ(l.Erros()[1]->Descricao, "Desconhecido");
  EXPECT_EQ(l.NumeroRps, "00000000017");
  EXPECT_EQ(l.NumeroNota, "");
  EXPECT_EQ(PedidosBarueri().back()["operacao"], "NFeLoteBaixarArquivo");
}

// What is refused before anything is sent.
TEST_F(ProvedorISSBarueri, RecusasAntesDoEnvio) {
  PrepararBarueri();
  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo.clear();
  provedor->ConsultaSituacao();
  EXPECT_EQ(Codigos(s), std::vector<std::string>{"X101"});
  EXPECT_EQ(s.Erros()[0]->Descricao, "Número do Protocolo não informado.");
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo.clear();
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(l), std::vector<std::string>{"X101"});
  nfse.NotasFiscais().Clear();
  TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
  c.InfCancelamento().NumeroNFSe.clear();
  c.InfCancelamento().CodCancelamento.clear();
  c.InfCancelamento().MotCancelamento.clear();
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(c), (std::vector<std::string>{"X108", "X109", "X110", "X002"}));
  EXPECT_FALSE(c.Sucesso);
  EXPECT_TRUE(PedidosBarueri().empty());
}

TEST_F(ProvedorISSBarueri, SemEnderecoERR_SEM_URL) {
  PrepararBarueri();
  // No address of any service, in either environment.
  provedor->GetConfigWebServices().Producao = TWebserviceInfo{};
  provedor->GetConfigWebServices().Homologacao = TWebserviceInfo{};
  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo = "1";
  std::string mensagem = "(nothing raised)";
  try {
    provedor->ConsultaSituacao();
  } catch (const EVozuDFeException& ex) {
    mensagem = ex.what();
  }
  EXPECT_EQ(mensagem, "ERR_SEM_URL");
  EXPECT_TRUE(PedidosBarueri().empty());
}

// The cancellation: the RPS record again, flagged "C", named by the NFS-e
// when no RPS number is given; the city's answer read as the emission's.
TEST_F(ProvedorISSBarueri, CancelaPeloNumeroDaNFSe) {
  PrepararBarueri();
  Emitir({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "RET" + e.Protocolo + ".txt";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
  c.InfCancelamento().NumeroNFSe = l.NumeroNota;
  c.InfCancelamento().NumeroRps = 0;
  c.InfCancelamento().CodCancelamento = "02";
  c.InfCancelamento().MotCancelamento = "Dados \"errados\" & <outros>";
  provedor->CancelaNFSe();
  auto p = PedidosBarueri().back();
  ASSERT_EQ(p["recusa"], "") << p.dump();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(p["operacao"], "NFeLoteEnviarArquivo");
  EXPECT_EQ(p["nome_arquivo"], "Rps-Canc-" + l.NumeroNota + ".txt");
  const std::vector<std::string> linhas = Linhas(p["arquivo"]);
  ASSERT_EQ(linhas.size(), 1u);
  const std::string& r = linhas[0];
  // Characters, not bytes: the default recipient's name has an accent.
  ASSERT_EQ(Caracteres(r), 1970u);
  EXPECT_EQ(r.substr(39, 1), "C");
  EXPECT_EQ(r.substr(40, 2), "02");
  EXPECT_EQ(r.substr(62, 25), "Dados \"errados\" & <outros");
  EXPECT_FALSE(c.Protocolo.empty());
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().StatusRps, TStatusRPS::srCancelado);
}

// The notes taken by the issuer: dates only with both, the list emptied
// and filled with the notes of the answer.
TEST_F(ProvedorISSBarueri, ConsultaDasNotasRecebidas) {
  PrepararBarueri();
  Emitir({"17", "18"});
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso);
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoTomado;
  q.InfConsultaNFSe().CNPJTomador = "11222333000181";
  q.InfConsultaNFSe().DataInicial = rtl::EncodeDate(2026, 12, 1);
  q.InfConsultaNFSe().DataFinal = 0;
  q.InfConsultaNFSe().Pagina = 2;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
  auto p = PedidosBarueri().back();
  EXPECT_EQ(p["operacao"], "ConsultaNFeRecebidaPeriodo");
  EXPECT_EQ(p["mensagem"], std::string("<NFeRecebidaPeriodo xmlns=\"") + kNameSpace +
                               "\"><CPFCNPJTomador>11222333000181</CPFCNPJTomador><Pagina>2</Pagina>"
                               "</NFeRecebidaPeriodo>");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_FALSE(nfse.NotasFiscais().Items(0).NFSe().Numero.empty());

  q.InfConsultaNFSe().DataFinal = rtl::EncodeDate(2026, 12, 31);
  q.InfConsultaNFSe().CNPJTomador.clear();
  q.InfConsultaNFSe().CNPJPrestador = "44555666000199";
  provedor->ConsultaNFSe();
  p = PedidosBarueri().back();
  EXPECT_EQ(p["mensagem"], std::string("<NFeRecebidaPeriodo xmlns=\"") + kNameSpace +
                               "\"><DataInicial>2026-12-01</DataInicial><DataFinal>2026-12-31</DataFinal>"
                               "<CPFCNPJPrestador>44555666000199</CPFCNPJPrestador><Pagina>2</Pagina>"
                               "</NFeRecebidaPeriodo>");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
}

// The city's answers: its error list (OK200 none), an empty result, a
// broken one, a status without its list, an empty file, a broken NFS-e
// page.
TEST_F(ProvedorISSBarueri, RespostasDaCidade) {
  PrepararBarueri();
  FalharBarueri("NFeLoteEnviarArquivo", "erro");
  Emitir({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"E10"}) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Descricao, "Inscricao \"invalida\" & bloqueada");
  EXPECT_EQ(e.Erros()[0]->Correcao, "Informe a inscricao");
  EXPECT_FALSE(e.Sucesso);
  FalharBarueri("NFeLoteEnviarArquivo", "resultado_vazio");
  Emitir({"17"});
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X201"}) << ErrosDaRespostaNFSe(e);
  FalharBarueri("NFeLoteEnviarArquivo", "lixo");
  Emitir({"17"});
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X999"}) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u) << e.Erros()[0]->Descricao;

  FalharBarueri("none", "");
  Emitir({"17"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const std::string protocolo = e.Protocolo;
  FalharBarueri("NFeLoteStatusArquivo", "sem_lista");
  TNFSeConsultaSituacaoResponse& s = nfse.WebService().ConsultaSituacao;
  s.Protocolo = protocolo;
  provedor->ConsultaSituacao();
  EXPECT_EQ(Codigos(s), std::vector<std::string>{"X201"}) << ErrosDaRespostaNFSe(s);
  FalharBarueri("NFeLoteBaixarArquivo", "sem_arquivo");
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "RET" + protocolo + ".txt";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(l), std::vector<std::string>{"X201"}) << ErrosDaRespostaNFSe(l);
  // A broken NFS-e page: what the return file gave stays.
  FalharBarueri("xmlNFe", "lixo");
  l.Protocolo = "RET" + protocolo + ".txt";
  provedor->ConsultaLoteRps();
  ASSERT_EQ(Codigos(l), std::vector<std::string>{"X999"}) << ErrosDaRespostaNFSe(l);
  EXPECT_FALSE(l.NumeroNota.empty());
  EXPECT_EQ(l.NumeroRps, "00000000017");
  // No page at all: the return file itself is loaded into the note.
  FalharBarueri("xmlNFe", "vazio");
  l.Protocolo = "RET" + protocolo + ".txt";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.XmlRetorno(), "");
  TNotaFiscal* nota = nfse.NotasFiscais().FindByRps("17");
  ASSERT_NE(nota, nullptr);
  EXPECT_EQ(nota->NFSe().Numero, l.NumeroNota);
  EXPECT_EQ(nota->XmlNfse.substr(0, 25), "112345  PMB00200000000017");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
