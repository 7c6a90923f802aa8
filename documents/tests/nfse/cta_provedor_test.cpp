// The CTA provider through the factory: against the stand-in's CTA route
// (the multipart form parsed line by line, its boundary and file name, the
// security key recomputed with hashlib) for what travels and how notes come
// back, the keys judged here by openssl as well, and on the echo route for
// the answers the system may give.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "documents/nfse/providers/CTA/CTAProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// Flattens the list into "code:text" lines, so that one comparison checks count, order, codes and
// wording together. An event without a code starts with the colon, as in ":Nota nao encontrada".
std::vector<std::string> Mensagens(TNFSeEventoCollection& lista) {
  std::vector<std::string> d;
  for (int i = 0; i < lista.Count(); ++i) d.push_back(lista[i]->Codigo + ":" + lista[i]->Descricao);
  return d;
}

// Takes the text after the first "<tag>" up to the next "</tag>". "?" stands for a tag that is not
// there, so a missing element never passes for an empty one. An opening tag that carries
// attributes is not found.
std::string Entre(const std::string& xml, const std::string& tag) {
  const size_t i = xml.find("<" + tag + ">");
  if (i == std::string::npos) return "?";
  const size_t f = xml.find("</" + tag + ">", i);
  return xml.substr(i + tag.size() + 2, f - i - tag.size() - 2);
}

// The text form of the moment PrepararEm puts on the clock. It goes into the keys and into the
// expected documents, so the two must change together.
constexpr const char* kAgora = "2024-05-01T09:05:03";

// Runs the provider against the local server's routes. The clock is fixed and the request log
// starts empty, which makes the keys repeatable and the number of recorded requests exact.
class ProvedorCTA : public TRotaWsdlTeste {
 protected:
  // Must run before anything else in a test: it configures the component for the route ACaminho,
  // then deletes the two files an earlier test may have left. Removing a file that does not exist
  // is no error. A test may call it again to change route or environment.
  void PrepararEm(const std::string& ACaminho, bool AHomologacao = false) {
    Preparar({.Provedor = "CTA", .Versao = "2.00", .Endereco = Endereco(ACaminho), .SemCertificado = true},
             AHomologacao);
    std::filesystem::remove(servidor.Pasta() / "nfse_cta.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_cta_falhas.json");
    // Two calls within one test get the same second, hence the same security key for the same kind
    // of request.
    nfse.Relogio = [] { return EncodeDate(2024, 5, 1) + EncodeTime(9, 5, 3, 0); };
  }
  // The port where a client certificate is optional, to match the SemCertificado setting given to
  // Preparar.
  std::string Endereco(const std::string& ACaminho) const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + ACaminho;
  }
  // Reads the log again at each call, so back() is the latest request at that point. Copy the
  // entry before sending another if both are needed.
  std::vector<nlohmann::json> PedidosCTA() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_cta.jsonl");
  }
  // Sends the notes loaded beforehand by Notas. The batch number shows up twice in what travels:
  // as the Id attribute and as the start of the file name, "15" giving "15-env-lot.xml".
  void Emitir(const std::string& ALote = "15") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
  }
  // The default reason holds an ampersand, quotes and angle brackets, so a cancellation that keeps
  // it also exercises the XML escaping.
  void Cancelar(const std::string& ANumero, const std::string& AMotivo = "Erro & \"grave\" <sim>") {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroNFSe = ANumero;
    i.MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
  }
  // The two keys by openssl over CNPJ + access key + the moment.
  std::string ChaveLoteOpenssl() {
    // The batch key is the Base64 of the digest's hexadecimal text, not of its bytes: "-r" puts
    // the hex first, cut keeps it and tr drops the line end, which would otherwise be encoded too.
    // 64 characters become 88.
    return caixa.Must("openssl dgst -sha256 -r | cut -d' ' -f1 | tr -d '\\n' | openssl base64 -A", Entrada());
  }
  std::string ChaveCancelamentoOpenssl() {
    // The cancellation key encodes the 20 raw bytes of a SHA-1, which gives 28 characters. With a
    // batch key of 88, the two kinds cannot coincide even over the same input.
    return caixa.Must("openssl dgst -sha1 -binary | openssl base64 -A", Entrada());
  }
  // Joined with no separator, in this order; a different order would change both digests. The CNPJ
  // is read from the configuration at the time of the call, so PrepararEm must have run.
  std::string Entrada() {
    return nfse.Configuracoes().Geral().Emitente().CNPJ + kChaveAcessoTeste + kAgora;
  }

  vero::testsupport::TToolSandbox caixa{"vero-cta-chave"};
};

TEST_F(ProvedorCTA, FabricaConfiguracaoECodigos) {
  PrepararEm("cta");
  // The checks on MetodoHTTP and DefinirIDLote need the concrete class. The ASSERT stops the test
  // here if the factory returned another one, before the pointer is used.
  auto* cta = dynamic_cast<TVozuNFSeProviderCTA200*>(provedor);
  ASSERT_NE(cta, nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarLote || sd.ConsultarRps);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_EQ(g.NomeAtributoId, "Id");
  const TConfigWebServices& ws = provedor->GetConfigWebServices();
  EXPECT_EQ(ws.VersaoDados, "2.00");
  EXPECT_EQ(ws.VersaoAtributo, "2.00");
  EXPECT_EQ(ws.NomeAtributoVersao, "versao");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(cta->MetodoHTTP, "POST");

  // The attribute comes with its leading space, ready to be put straight after an element name.
  EXPECT_EQ(cta->DefinirIDLote("15"), " Id=\"15\"");
  using T = TTipoTributacaoRPS;
  // Several kinds share a code ("2" for exempt and immune, "3" for suspended), and ttExpServicos
  // has none and gives an empty string.
  const struct {
    T valor;
    const char* codigo;
  } escrita[] = {{T::ttTribnoMun, "0"},          {T::ttTribforaMun, "1"},       {T::ttTribnoMunIsento, "2"},
                 {T::ttTribforaMunImune, "2"},   {T::ttTribforaMunSuspensa, "3"}, {T::ttSimplesNacional, "4"},
                 {T::ttRetidonoMun, "5"},        {T::ttExpServicos, ""}};
  for (const auto& c : escrita) EXPECT_EQ(provedor->TipoTributacaoRPSToStr(c.valor), c.codigo) << c.codigo;
  // A code several kinds share reads as the first of them.
  const struct {
    const char* codigo;
    T valor;
    bool ok;
  } leitura[] = {{"0", T::ttTribnoMun, true},         {"2", T::ttTribnoMunIsento, true},
                 {"3", T::ttTribnoMunSuspensa, true}, {"5", T::ttRetidonoMun, true},
                 {"9", T::ttTribnoMun, false}};
  for (const auto& c : leitura) {
    // Starts as the opposite of the expected value, so a call that never sets the flag fails the
    // check.
    bool ok = !c.ok;
    EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, c.codigo), c.valor) << c.codigo;
    EXPECT_EQ(ok, c.ok) << c.codigo;
  }
  // With no attribute name the batch gets no Id at all, not an empty one. This comes last because
  // it alters the provider's own configuration.
  provedor->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(cta->DefinirIDLote("15"), "");
}

// The body builder alone: one file part, lines ended by CR LF, the name
// quoted in the disposition; a line break in a name cannot start a header.
TEST_F(ProvedorCTA, FormularioDeUmArquivo) {
  // A delimiter line is "--" plus the boundary, so the four dashes of the boundary become six in
  // the body. The closing delimiter adds two more at the end.
  EXPECT_EQ(FormularioArquivo("----=_Part_3_0000ABCD", "15-env-lot.xml", "<a/>"),
            "------=_Part_3_0000ABCD\r\nContent-Type: text/xml; charset=Cp1252; name=15-env-lot.xml\r\n"
            "Content-Transfer-Encoding: binary\r\nContent-Disposition: form-data; name=\"15-env-lot.xml\"; "
            "filename=\"15-env-lot.xml\"\r\n\r\n<a/>\r\n------=_Part_3_0000ABCD--\r\n");
  // The name is placed in two headers. If its CR LF went through as it stands, "X-Outro: 2" would
  // begin a line of its own.
  const std::string corpo = FormularioArquivo("b", "1\r\nX-Outro: 2", "m");
  EXPECT_EQ(corpo.find("\r\nX-Outro"), std::string::npos) << corpo;
}

// A batch of two RPS and the cancellation of one of its notes: the form,
// the keys (hashlib's and openssl's), the messages and the notes loaded.
TEST_F(ProvedorCTA, EmiteECancela) {
  PrepararEm("cta");
  Notas({"10", "11"});
  // Changed on the first note only, and expected below in the batch's single Prestador group: the
  // registration escaped as "IE&amp;1" and the option as code 1.
  nfse.NotasFiscais().Items(0).NFSe().Prestador.IdentificacaoPrestador.InscricaoEstadual = "IE&1";
  nfse.NotasFiscais().Items(0).NFSe().OptanteSimplesNacional = TnfseSimNao::snSim;
  Emitir();
  TWebServices& ws = nfse.WebService();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(PedidosCTA().size(), 1u);
  auto p = PedidosCTA().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_TRUE(p["chave_ok"]);
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_TRUE(p["soapaction"].is_null()) << p["soapaction"];
  EXPECT_EQ(p["arquivo"], "15-env-lot.xml");
  // The last eight characters vary from run to run, so only their form is checked: a fixed start
  // and eight upper-case hexadecimal digits.
  EXPECT_TRUE(std::regex_match(p["boundary"].get<std::string>(), std::regex("----=_Part_3_[0-9A-F]{8}")));
  const std::string doc = p["documento"];
  // What the route received is the very text kept in the response, so the checks on doc hold for
  // both.
  EXPECT_EQ(doc, ws.Emite.XmlEnvio());
  const std::string chave = ChaveLoteOpenssl();
  ASSERT_FALSE(chave.empty());
  // rfind with position 0 tests a prefix: it is 0 only when the document begins with this text.
  // Producao is 2 because PrepararEm was called without homologation.
  EXPECT_EQ(doc.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RpsNfse versao=\"2.00\" Id=\"15\"><ChaveSeguranca>" +
                          chave + "</ChaveSeguranca><Producao>2</Producao><Prestador><DataEmissao>" + kAgora +
                          "</DataEmissao><Cnpj>" + nfse.Configuracoes().Geral().Emitente().CNPJ +
                          "</Cnpj><InscricaoEstadual>IE&amp;1</InscricaoEstadual><InscricaoMunicipal>12345"
                          "</InscricaoMunicipal><OptanteSimplesNacional>1</OptanteSimplesNacional>"
                          "<IncentivoFiscalImunidade>2</IncentivoFiscalImunidade></Prestador><ListaRps><Rps>",
                      0),
            0u)
      << doc.substr(0, 600);
  const std::string fim = "</Rps></ListaRps></RpsNfse>";
  EXPECT_EQ(doc.substr(doc.size() - fim.size()), fim);
  EXPECT_NE(doc.find("</Rps><Rps>"), std::string::npos);
  ASSERT_EQ(ws.Emite.Resumos().Count(), 2);
  EXPECT_EQ(ws.Emite.Resumos()[0]->NumeroNota.size(), 4u);
  // The second note's number. The response's single fields, Link and CodigoVerificacao, are
  // expected to hold the values of this last note, while Resumos has one entry per note.
  const std::string numero = ws.Emite.Resumos()[1]->NumeroNota;
  EXPECT_EQ(ws.Emite.Link, "https://cta.example/nfse?n=" + numero + "&c=K" + numero);
  EXPECT_EQ(ws.Emite.CodigoVerificacao, "K" + numero);
  EXPECT_EQ(ws.Emite.Data, EncodeDate(2024, 5, 1) + EncodeTime(9, 5, 3, 0));
  // Each note took its NFS-e by its RPS number.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  ASSERT_NE(nfse.NotasFiscais().FindByRps("11"), nullptr);
  EXPECT_NE(nfse.NotasFiscais().FindByRps("11")->XmlNfse.find("<NumeroNFSe>" + numero + "</NumeroNFSe>"),
            std::string::npos);

  Cancelar(numero);
  TNFSeCancelaNFSeResponse& k = ws.CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosCTA().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_TRUE(p["chave_ok"]);
  EXPECT_EQ(p["arquivo"], numero + "-ped-can.xml");
  const std::string chaveCanc = ChaveCancelamentoOpenssl();
  // The same moment: the two kinds still differ.
  EXPECT_NE(chaveCanc, chave);
  // Compared whole, so order matters as well. Unlike the batch, the cancellation starts with no
  // XML declaration, and its Prestador group holds just the date and the CNPJ.
  EXPECT_EQ(p["documento"], "<CancelaNfse versao=\"2.00\" Id=\"" + numero + "\"><ChaveSeguranca>" + chaveCanc +
                                "</ChaveSeguranca><Producao>2</Producao><Prestador><DataEmissao>" + kAgora +
                                "</DataEmissao><Cnpj>" + nfse.Configuracoes().Geral().Emitente().CNPJ +
                                "</Cnpj></Prestador><Nfse><IdentificacaoNfse><Numero>" + numero +
                                "</Numero><Justificativa>Erro &amp; &quot;grave&quot; &lt;sim&gt;</Justificativa>"
                                "</IdentificacaoNfse></Nfse></CancelaNfse>");
  EXPECT_EQ(k.NumeroNota, numero);
  EXPECT_EQ(k.SerieNota, "U");
  EXPECT_EQ(k.Data, EncodeDate(2024, 5, 1) + EncodeTime(9, 5, 3, 0));
  EXPECT_EQ(k.Link, "https://cta.example/nfse?n=" + numero + "&c=K");
  EXPECT_EQ(k.Protocolo, "K" + numero);
  EXPECT_EQ(k.Situacao, "2");
  EXPECT_EQ(k.DescSituacao, "Cancelada");
  ASSERT_EQ(k.Resumos().Count(), 1);
  EXPECT_EQ(k.Resumos()[0]->DescSituacao, "Cancelada");
  // The cancellation updates the note already loaded instead of adding one: the count stays at two
  // and RPS 11 now carries the cancelled status.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().FindByRps("11")->XmlNfse.find("<situacao_codigo_nfse>2"), std::string::npos);

  // The same request in the same second carries the same key.
  Cancelar(numero);
  // The route no longer finds a note it has already cancelled. k is a reference into the
  // component, so it shows this second answer.
  EXPECT_EQ(Mensagens(k.Erros()), std::vector<std::string>{":Nota nao encontrada"});
  EXPECT_EQ(Entre(PedidosCTA().back()["documento"], "ChaveSeguranca"), chaveCanc);

  ConferirSegredosMascarados();
}

// Refused before sending; a cancellation first in a provider's life still
// goes by POST; homologation is Producao 1.
TEST_F(ProvedorCTA, RecusasEAmbiente) {
  PrepararEm("cta");
  TWebServices& ws = nfse.WebService();
  // Number present but reason empty gives X110 further down; here the missing number is reported
  // alone, though the default reason is filled.
  Cancelar("");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{"X108:Número da NFSe não informado."});
  Cancelar("5", "");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()),
            std::vector<std::string>{"X110:Motivo do Cancelamento não informado."});
  // A note is loaded so that the batch number is the one thing lacking.
  Notas({"10"});
  Emitir("");
  EXPECT_EQ(Mensagens(ws.Emite.Erros()), std::vector<std::string>{"X111:Número do Lote não informado."});
  // None of the three refusals reached the route, so the cancellation that follows is the first
  // request this provider sends.
  EXPECT_TRUE(PedidosCTA().empty());
  Cancelar("5");
  EXPECT_EQ(PedidosCTA().back()["metodo"], "POST");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{":Nota nao encontrada"});

  // ws was taken before this second preparation and is read again below, so it has to refer to the
  // component's current responses still.
  PrepararEm("eco-cta", true);
  Notas({"10"});
  Emitir();
  // Only the document sent matters here; what the echo route answers is not checked.
  EXPECT_EQ(Entre(ws.Emite.XmlEnvio(), "Producao"), "1");
  Cancelar("5");
  EXPECT_EQ(Entre(ws.CancelaNFSe.XmlEnvio(), "Producao"), "1");
}

// The answers the system may give.
TEST_F(ProvedorCTA, Respostas) {
  PrepararEm("eco-cta");
  TWebServices& ws = nfse.WebService();
  // One row per form of answer to a batch. A line that is not XML becomes a message without a
  // code, empty ListadeErros entries are skipped, and a refused RPS still counts as a summary.
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<std::string> erros;
    int resumos;
  } lotes[] = {
      {"a plain-text line", "Acesso negado: chave & <invalida>", {":Acesso negado: chave & <invalida>"}, 0},
      {"an empty list", "<Informacoes></Informacoes>", {"X203:Não foi retornado nenhuma NFSe."}, 0},
      {"refused with its RPS",
       "<Informacoes><Rps><NumeroRPS>10</NumeroRPS><EstadoDoRPS>Rejeitado</EstadoDoRPS><ListadeErros>Aliquota"
       "</ListadeErros><ListadeErros></ListadeErros><ListadeErros>CNPJ</ListadeErros></Rps></Informacoes>",
       {":Aliquota", ":CNPJ"},
       1},
      {"messages under a", "<Informacoes><a><mensagem>Lote duplicado</mensagem></a></Informacoes>",
       {":Lote duplicado"}, 0},
      {"a note without its RPS number",
       "<Informacoes><Nfse><NumeroNFSe>900</NumeroNFSe><LinkNFSe>l?a&amp;b</LinkNFSe></Nfse></Informacoes>",
       {},
       1},
  };
  for (const auto& c : lotes) {
    SCOPED_TRACE(c.nome);
    Notas({"10"});
    // The last row answers with no RPS number, so the note can be matched only by this NFS-e
    // number.
    nfse.NotasFiscais().Items(0).NFSe().Numero = "900";
    servidor.DefinirRespostaNFSe(200, c.corpo, "text/xml");
    Emitir();
    EXPECT_EQ(Mensagens(ws.Emite.Erros()), c.erros);
    // Success means exactly that no error was listed, even when there is a summary.
    EXPECT_EQ(ws.Emite.Sucesso, c.erros.empty());
    EXPECT_EQ(ws.Emite.Resumos().Count(), c.resumos);
  }
  // The note of that NFS-e number took the document.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<NumeroNFSe>900"), std::string::npos);
  // Left by the last row, whose "&amp;" is decoded once.
  EXPECT_EQ(ws.Emite.Link, "l?a&b");

  // A cancellation answered without "<nfse>" reads the root's own fields
  // and loads no note; an nfse without nf reads empty.
  Notas({"10"});
  // The date and the time come in separate fields and are joined into one moment; 02/05/2024 is
  // the second of May, day first.
  servidor.DefinirRespostaNFSe(
      200, "<GerarNfseResposta><numero_nfse>901</numero_nfse><data_nfse>02/05/2024</data_nfse><hora_nfse>"
           "10:11:12</hora_nfse><situacao_descricao_nfse>Cancelada</situacao_descricao_nfse></GerarNfseResposta>",
      "text/xml");
  Cancelar("901");
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(ws.CancelaNFSe.NumeroNota, "901");
  EXPECT_EQ(ws.CancelaNFSe.Data, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0));
  EXPECT_EQ(ws.CancelaNFSe.Resumos().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
  servidor.DefinirRespostaNFSe(200, "<GerarNfseResposta><nfse><rps/></nfse></GerarNfseResposta>", "text/xml");
  Cancelar("901");
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(ws.CancelaNFSe.NumeroNota, "");
  // Without either number it is a note of its own: the note without an
  // NFS-e number keeps nothing of it.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().FindByRps("10")->XmlNfse, "");
  // A broken document is the run's error; a fragment with no end tag is
  // taken for a bare line.
  servidor.DefinirRespostaNFSe(200, "<GerarNfseResposta><nfse></x>", "text/xml");
  Cancelar("901");
  ASSERT_EQ(ws.CancelaNFSe.Erros().Count(), 1);
  // Only the code is compared; the wording of the parse failure is left open.
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "X999");
  servidor.DefinirRespostaNFSe(200, "<GerarNfseResposta><nfse>", "text/xml");
  Cancelar("901");
  EXPECT_EQ(Mensagens(ws.CancelaNFSe.Erros()), std::vector<std::string>{":<GerarNfseResposta><nfse>"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
