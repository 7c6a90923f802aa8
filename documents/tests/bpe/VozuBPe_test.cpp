// The BP-e component and its ticket list: the business rules, the access
// key a generated ticket gets, signing (judged by xmlsec1 and openssl), the
// file name and folder a ticket is saved under, the look-ups by emission
// form and the event batch's limits.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/VozuBPe.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* cSenha = "nfephp";

// The key of the ticket PreencherBilhete makes, check digit worked out by
// hand: 35 2405 11222333000181 63 001 000000123 1 12345679 9.
constexpr const char* kChave = "35240511222333000181630010000001231123456799";
// The same ticket issued offline (emission digit 2).
constexpr const char* kChaveOffLine = "35240511222333000181630010000001232123456797";

template <typename F>
std::string Erro(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

class ServicosFalsos : public IBPeServicos {
 public:
  std::string Msg() const override { return "falhou"; }
  bool ConsultarSituacao(const std::string& AChave) override {
    consultas.push_back(AChave);
    return true;
  }
  std::string ProtocoloConsulta() const override { return "135240000000099"; }
  bool EnviarLoteEventos(int64_t AidLote) override {
    lotes.push_back(AidLote);
    return true;
  }
  std::vector<std::string> consultas;
  std::vector<int64_t> lotes;
};

// Records the texts it is asked to read.
class ConversoresFalsos : public IBPeConversores {
 public:
  explicit ConversoresFalsos(std::vector<std::string>& ALidos) : lidos(ALidos) {}
  void LerXml(TBPe&, const std::string& AXML) override { lidos.push_back(AXML); }
  void LerIni(TBPe& ABPe, const std::string& AIni, TVersaoBPe, int, int) override {
    ABPe.ide.tpBPe = AIni == "TM" ? TTipoBPe::tbBPeTM : TTipoBPe::tbSubstituicao;
  }
  std::string GravarIni(const TBPe&) override { return {}; }
  std::vector<std::string>& lidos;
};

class ComponenteBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    auto& conf = bpe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(cSenha);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write(
        "servicos.ini",
        "[BPe_SP_H]\r\nURL-QRCode=http://127.0.0.1/bpe/qrCode\r\nURL-ConsultaBPe=http://127.0.0.1/bpe/consulta\r\n"
        "BPeStatusServico_1.00=https://127.0.0.1/sp/status\r\n"
        "[BPe_SVC-AN_H]\r\nBPeStatusServico_1.00=https://127.0.0.1/an/status\r\n"
        "[BPe_SVC-RS_H]\r\nBPeStatusServico_1.00=https://127.0.0.1/rs/status\r\n"));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathBPe(pasta.Path("bilhetes"));
    auto s = std::make_unique<ServicosFalsos>();
    servicos = s.get();
    bpe.SetWebServices(std::move(s));
    bpe.SetConversores(std::make_unique<ConversoresFalsos>(lidos));
    // The test certificate carries no CNPJ: a handler skips the check.
    bpe.SetOnAntesDeAssinar([](std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, const std::string&) {});
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  TBilhete& PreencherBilhete() {
    TBilhete& b = bpe.Bilhetes().Add();
    TBPe& m = b.BPe();
    m.ide.cUF = 35;
    m.ide.serie = 1;
    m.ide.nBP = 123;
    m.ide.cBP = 12345679;
    m.ide.dhEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 10, 30, 0, 0);
    m.ide.UFIni = "SP";
    m.ide.cMunIni = 3550308;
    m.ide.UFFim = "RJ";
    m.ide.cMunFim = 3304557;
    m.emit.CNPJ = "11222333000181";
    m.emit.IE = "111111111111";
    m.emit.xNome = "Viacao de Teste";
    return b;
  }

  std::string Xmlsec(const std::string& AXml) {
    const std::string pem = pasta.Path("cert.pem");
    pasta.Must("openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + cSenha + " -nokeys -clcerts -out '" +
               pem + "'");
    pasta.Write("xmlsec.xml", AXml);
    const auto r = pasta.Run("xmlsec1 --verify --id-attr:Id infBPe --trusted-pem '" + pem + "' xmlsec.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }

  vero::testsupport::TToolSandbox pasta{"vero-bpe-comp"};
  TDedoVAd bpe;
  ServicosFalsos* servicos = nullptr;
  std::vector<std::string> lidos;

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

// ---- business rules ----

struct CasoRegra {
  const char* nome;
  double versao;
  int cBP;
  std::vector<std::string> autXML;
  const char* esperado;  // after the header line; "" passes
};

TEST_F(ComponenteBPe, RegrasDeNegocioPorCodigoEMensagem) {
  const CasoRegra casos[] = {
      {"tudo certo", 1.00, 12345679, {"52998224725", "11222333000181"}, ""},
      {"versao abaixo de 1.00", 0.99, 12345679, {}, "701-Rejeição: Versão inválida\r\n"},
      {"codigo da sequencia", 1.00, 12345678, {}, "897-Rejeição: Código numérico em formato inválido \r\n"},
      {"codigo 01234567", 1.00, 1234567, {}, "897-Rejeição: Código numérico em formato inválido \r\n"},
      {"codigo zero", 1.00, 0, {}, "897-Rejeição: Código numérico em formato inválido \r\n"},
      {"codigo igual ao numero", 1.00, 123, {}, "897-Rejeição: Código numérico em formato inválido \r\n"},
      {"CPF invalido", 1.00, 12345679, {"529.982.247-24"}, "325-Rejeição: CPF autorizado para download inválido\r\n"},
      {"CNPJ invalido", 1.00, 12345679, {"11222333000100"}, "323-Rejeição: CNPJ autorizado para download inválido\r\n"},
      {"todas na ordem", 0.5, 22222222, {"11222333000100", "12345678900"},
       "701-Rejeição: Versão inválida\r\n897-Rejeição: Código numérico em formato inválido \r\n"
       "323-Rejeição: CNPJ autorizado para download inválido\r\n"
       "325-Rejeição: CPF autorizado para download inválido\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    bpe.Bilhetes().Clear();
    TBilhete& b = PreencherBilhete();
    b.BPe().infBPe.versao = c.versao;
    b.BPe().ide.cBP = c.cBP;
    for (const auto& d : c.autXML) b.BPe().autXML.New()->CNPJCPF = d;
    const bool ok = b.ValidarRegrasNegocios();
    const std::string esperado = *c.esperado ? std::string("Erro(s) nas Regras de negócios do Bilhete: 123\r\n") + c.esperado : "";
    EXPECT_EQ(ok, esperado.empty());
    EXPECT_EQ(b.ErrosRegrasNegocios(), esperado);
  }
}

TEST_F(ComponenteBPe, ListaJuntaSoOsErrosDosBilhetesQueFalham) {
  for (int n : {1, 2, 3}) {
    TBilhete& b = PreencherBilhete();
    b.BPe().ide.nBP = n;
    b.BPe().infBPe.versao = n == 2 ? 0.5 : 1.00;
  }
  std::string erros;
  EXPECT_FALSE(bpe.Bilhetes().ValidarRegrasNegocios(erros));
  EXPECT_EQ(erros, "Erro(s) nas Regras de negócios do Bilhete: 2\r\n701-Rejeição: Versão inválida\r\n\r\n");
}

// ---- key, file name and folder ----

TEST_F(ComponenteBPe, ChaveDoBilheteGeradoPelaFormaDeEmissao) {
  EXPECT_EQ(Erro([&] { PreencherBilhete().NomeArquivoPadrao(); }), "ID Inválido. Impossível Salvar XML");
  bpe.Bilhetes().Clear();
  TBilhete& normal = PreencherBilhete();
  normal.GerarXML();
  EXPECT_EQ(normal.ChaveAcesso(), kChave);
  EXPECT_NE(normal.XMLBilhete().find(std::string("Id=\"BPe") + kChave + "\""), std::string::npos);
  EXPECT_EQ(normal.NomeArquivoPadrao(), std::string(kChave) + "-bpe.xml");

  // Every configured form but the normal one issues offline.
  for (auto forma : {TVozuTipoEmissao::teContingencia, TVozuTipoEmissao::teSVCAN, TVozuTipoEmissao::teSVCRS}) {
    bpe.Configuracoes().Geral().SetFormaEmissao(forma);
    TBilhete& b = PreencherBilhete();
    EXPECT_EQ(b.BPe().ide.tpEmis, TTipoEmissao::teOffLine);
    b.GerarXML();
    EXPECT_EQ(b.ChaveAcesso(), kChaveOffLine);
  }
}

TEST_F(ComponenteBPe, NomeEPastaDoBilheteSalvo) {
  TBilhete& b = PreencherBilhete();
  b.GerarXML();
  const std::string padrao = pasta.Path("bilhetes") + "/" + kChave + "-bpe.xml";
  ASSERT_TRUE(b.SalvarXML());
  EXPECT_EQ(b.NomeArquivo(), padrao);
  EXPECT_EQ(vero::testsupport::ReadWholeFile(padrao), b.XMLBilhete());

  ASSERT_TRUE(b.SalvarXML("outro.xml", pasta.Path("dada")));
  EXPECT_EQ(b.NomeArquivo(), pasta.Path("dada") + "/outro.xml");
  EXPECT_TRUE(vero::rtl::FileExists(pasta.Path("dada/outro.xml")));

  // A name with its own folder ignores the one given.
  ASSERT_TRUE(b.SalvarXML(pasta.Path("propria/b.xml"), pasta.Path("ignorada")));
  EXPECT_EQ(b.NomeArquivo(), pasta.Path("propria/b.xml"));
  EXPECT_FALSE(vero::rtl::DirectoryExists(pasta.Path("ignorada")));
}

// ---- signing ----

TEST_F(ComponenteBPe, AssinadoVerificaComSuplementoEQRCode) {
  TBilhete& b = PreencherBilhete();
  b.Assinar();
  const std::string& xml = b.XMLComAssinatura();
  EXPECT_EQ(Xmlsec(xml), "");
  EXPECT_EQ(b.BPe().infBPeSupl.qrCodBPe,
            std::string("http://127.0.0.1/bpe/qrCode?chBPe=") + kChave + "&tpAmb=2");
  EXPECT_EQ(b.BPe().infBPeSupl.urlConsulta, "http://127.0.0.1/bpe/consulta");
  EXPECT_NE(xml.find("<infBPeSupl>"), std::string::npos);
  EXPECT_EQ(b.BPe().signature.URI, std::string("#BPe") + kChave);
}

TEST_F(ComponenteBPe, OffLineAssinaAChaveNoQRCode) {
  bpe.Configuracoes().Geral().SetFormaEmissao(TVozuTipoEmissao::teContingencia);
  TBilhete& b = PreencherBilhete();
  b.Assinar();
  EXPECT_EQ(Xmlsec(b.XMLComAssinatura()), "");
  const std::string& qr = b.BPe().infBPeSupl.qrCodBPe;
  const std::string prefixo = std::string("http://127.0.0.1/bpe/qrCode?chBPe=") + kChaveOffLine + "&tpAmb=2&sign=";
  ASSERT_EQ(qr.substr(0, prefixo.size()), prefixo);
  pasta.Write("sign.b64", qr.substr(prefixo.size()) + "\n");
  pasta.Write("chave.txt", kChaveOffLine);
  pasta.Must("openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + cSenha +
             " -nokeys -clcerts | openssl x509 -pubkey -noout > pub.pem");
  pasta.Must("openssl base64 -d -A -in sign.b64 -out sign.bin");
  EXPECT_EQ(pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin chave.txt").exitCode, 0);
}

// ---- look-ups ----

TEST_F(ComponenteBPe, SecaoDoServicoPelaFormaDeEmissao) {
  const struct {
    TVozuTipoEmissao forma;
    const char* url;
  } casos[] = {{TVozuTipoEmissao::teNormal, "https://127.0.0.1/sp/status"},
               {TVozuTipoEmissao::teContingencia, "https://127.0.0.1/sp/status"},
               {TVozuTipoEmissao::teSVCAN, "https://127.0.0.1/an/status"},
               {TVozuTipoEmissao::teSVCRS, "https://127.0.0.1/rs/status"}};
  bpe.Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                                "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
  for (const auto& c : casos) {
    bpe.Configuracoes().Geral().SetFormaEmissao(c.forma);
    double versao = 0;
    std::string url;
    bpe.ObterServicoLayout(TLayOutBPe::LayBPeStatusServico, versao, url);
    EXPECT_EQ(url, c.url);
    EXPECT_EQ(versao, 1.00);
  }
  EXPECT_EQ(bpe.ObterVersaoLayout(TLayOutBPe::LayBPeStatusServico), "1.00");
}

TEST_F(ComponenteBPe, CodigosDeSituacaoEArquivosDeEsquema) {
  for (int c : {100, 102, 110, 150, 301, 302, 303}) EXPECT_TRUE(TDedoVAd::CStatAceito(c)) << c;
  for (int c : {101, 104, 155, 0}) EXPECT_FALSE(TDedoVAd::CStatAceito(c)) << c;
  for (int c : {101, 151, 155}) EXPECT_TRUE(TDedoVAd::CStatCancelado(c)) << c;
  EXPECT_FALSE(TDedoVAd::CStatCancelado(102));

  bpe.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("esquemas"));
  EXPECT_EQ(bpe.NomeArquivoSchemaVersao(TSchemaBPe::schBPe, 1), pasta.Path("esquemas") + "/BPe_v1.00.xsd");
  EXPECT_EQ(bpe.NomeArquivoSchemaVersao(TSchemaBPe::schevCancBPe, 1), pasta.Path("esquemas") + "/evCancBPe_v1.00.xsd");
  EXPECT_EQ(bpe.NomeArquivoSchemaVersao(TSchemaBPe::schBPe, 0), "");
  EXPECT_EQ(bpe.ObterNomeSchema("BPeStatusServico"), "consStatServ");
  EXPECT_EQ(bpe.ObterNomeSchema("nada"), "");
  EXPECT_EQ(bpe.ObterNomeModeloDFe(), "BPe");
  bpe.Configuracoes().Geral().SetModeloDF(TModeloBPe::moBPeTM);
  EXPECT_EQ(bpe.ObterNomeModeloDFe(), "BPeTM");
}

// ---- loading ----

TEST_F(ComponenteBPe, TextoDeVariosBilhetesCortadoPeloFecho) {
  const struct {
    const char* texto;
    std::vector<std::string> pecas;
  } casos[] = {
      {"<BPe>a</BPe>\n<BPe>b</BPe>", {"<BPe>a</BPe>", "<BPe>b</BPe>"}},
      {"<BPe>a</BPe><BPe>b</BPe>", {"<BPe>a</BPe>", "<BPe>b</BPe>"}},
      {"<bpeProc><BPe>a</BPe><protBPe/></bpeProc>", {"<bpeProc><BPe>a</BPe><protBPe/></bpeProc>"}},
      {"<BPeTM>a<BPe>x</BPe></BPeTM>", {"<BPeTM>a<BPe>x</BPe></BPeTM>"}},
      {"<nada/>", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    bpe.Bilhetes().Clear();
    lidos.clear();
    EXPECT_EQ(bpe.Bilhetes().LoadFromString(c.texto), !c.pecas.empty());
    // Each piece reaches the reader as the UTF-8 text the ticket keeps.
    std::vector<std::string> esperadas;
    for (const auto& p : c.pecas) esperadas.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + p);
    EXPECT_EQ(lidos, esperadas);
    EXPECT_EQ(bpe.Bilhetes().Count(), static_cast<int>(c.pecas.size()));
  }
}

TEST_F(ComponenteBPe, IniDoBilheteDefineOModelo) {
  bpe.Bilhetes().CarregarIni("TM");
  EXPECT_EQ(bpe.Configuracoes().Geral().ModeloDF(), TModeloBPe::moBPeTM);
  bpe.Bilhetes().CarregarIni("substituicao");
  EXPECT_EQ(bpe.Configuracoes().Geral().ModeloDF(), TModeloBPe::moBPe);
}

// ---- events ----

TEST_F(ComponenteBPe, LoteDeEventosAte20) {
  PreencherBilhete().GerarXML();
  bpe.Bilhetes().Items(0).BPe().procBPe.nProt = "";
  for (int i = 0; i < 20; ++i) bpe.EventoBPe().Evento.New()->InfEvento.tpEvento = TVozuTipoEvento::teCancelamento;
  ASSERT_TRUE(bpe.EnviarEvento(7));
  EXPECT_EQ(servicos->lotes, std::vector<int64_t>{7});
  const TInfEvento& ev = bpe.EventoBPe().Evento.Items(0)->InfEvento;
  EXPECT_EQ(ev.chBPe, kChave);
  EXPECT_EQ(ev.CNPJ, "11222333000181");
  EXPECT_EQ(ev.nSeqEvento, 1);
  EXPECT_EQ(ev.tpAmb, TVozuTipoAmbiente::taHomologacao);
  // No protocol on the ticket: the consultation gives it.
  EXPECT_EQ(ev.detEvento.nProt, "135240000000099");
  EXPECT_EQ(servicos->consultas.size(), 20u);

  bpe.EventoBPe().Evento.New();
  EXPECT_EQ(Erro([&] { bpe.EnviarEvento(8); }),
            "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21");
  bpe.EventoBPe().Evento.Clear();
  EXPECT_EQ(Erro([&] { bpe.EnviarEvento(9); }), "ERRO: Nenhum Evento adicionado ao Lote");
}

TEST_F(ComponenteBPe, CancelamentoTomaOProtocoloDoBilhete) {
  PreencherBilhete().GerarXML();
  bpe.Bilhetes().Items(0).BPe().procBPe.nProt = "135240000000001";
  TInfEvento& ev = bpe.EventoBPe().Evento.New()->InfEvento;
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.chBPe = std::string("BPe") + kChave;
  ASSERT_TRUE(bpe.EnviarEvento(1));
  EXPECT_EQ(ev.detEvento.nProt, "135240000000001");
  EXPECT_TRUE(servicos->consultas.empty());

  ev.chBPe = "35240511222333000181630010000009991123456790";
  EXPECT_EQ(Erro([&] { bpe.EnviarEvento(2); }),
            "Não existe BPe com a chave [35240511222333000181630010000009991123456790] carregada");
}

// Every State's QR-code and consultation address in both environments, from
// the built-in table through its redirections: each is an https address and
// the QR text made from it has the form of the schema's qrCodBPe pattern.
TEST(EnderecosBPe, QRCodeEConsultaDeCadaEstadoEAmbiente) {
  TDedoVAd bpe;
  bpe.Configuracoes().Arquivos().SetIniServicos("/nao/existe/ZizaRArEvivezez.ini");
  const std::regex qrcode(R"(https://[^?]+\?chBPe=[0-9]{44}&tpAmb=[12])");
  const std::regex consulta(R"(https://[^?]+)");
  for (int cUF : {12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 31, 50, 51, 15, 25, 26, 22, 41, 33, 24, 11, 43, 14, 42, 28,
                  35, 17})
    for (TVozuTipoAmbiente amb : {TVozuTipoAmbiente::taProducao, TVozuTipoAmbiente::taHomologacao}) {
      SCOPED_TRACE(std::to_string(cUF) + (amb == TVozuTipoAmbiente::taProducao ? " P" : " H"));
      TBPe b;
      b.ide.cUF = cUF;
      b.ide.tpAmb = amb;
      b.infBPe.Id = "BPe" + std::to_string(cUF) + "240511222333000181630010000001231123456799";
      const std::string qr = bpe.ObterURLQRCode(b);
      EXPECT_TRUE(std::regex_match(qr, qrcode)) << qr;
      EXPECT_NE(qr.find(std::string("&tpAmb=") + (amb == TVozuTipoAmbiente::taProducao ? "1" : "2")),
                std::string::npos)
          << qr;
      const std::string url = bpe.ObterURLConsulta(cUF, amb);
      EXPECT_TRUE(std::regex_match(url, consulta)) << url;
    }
}

}  // namespace
}  // namespace vero::documents::bpe
