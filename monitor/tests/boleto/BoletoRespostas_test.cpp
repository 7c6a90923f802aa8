// The BOLETO answer records in INI, XML and JSON: the web answers of a
// dispatcher that answers for every title (joined as the commands join
// them), their numbered sections, the token record and the title record's
// interest and settlement rules.

#include <nlohmann/json.hpp>

#include <string>

#include "BoletoTeste.h"
#include "monitor/boleto/BoletoRespostas.h"

namespace vero::monitor::boleto::teste {
namespace {

using namespace vero::boleto;

// A dispatcher that answers every title: code, message and as many
// rejections as the title's position.
class WebServiceTeste : public TVozuWebService {
 public:
  // The component is kept as a plain pointer besides being passed to the base class; this object
  // does not own it, so the component has to outlive it.
  WebServiceTeste(TVidoZizave* boleto) : TVozuWebService(boleto), fBoleto(boleto) {}
  // Each title's answer record is reached through RetornoWebDoTitulo(i) and filled with values
  // that carry the title's position counted from 1, so a test can tell which title a section came
  // from.
  bool Enviar() override {
    for (int i = 0; i < fBoleto->ListadeBoletos()->Count(); ++i) {
      TVidoZizaveRetornoWS& r = *fBoleto->RetornoWebDoTitulo(i);
      r.CodRetorno = "0" + std::to_string(i + 1);
      r.MsgRetorno = "Registrado";
      r.HTTPResultCode = 200;
      r.Header.Operacao = vero::boleto::TOperacao::tpInclui;
      r.DadosRet.IDBoleto.LinhaDig = "LINHA" + std::to_string(i + 1);
      r.DadosRet.TituloRet.NumeroDocumento = "DOC" + std::to_string(i + 1);
      r.DadosRet.TituloRet.Sacado.NomeSacado = "Pagador " + std::to_string(i + 1);
      r.DadosRet.TituloRet.Mensagem = {"m1", "m2"};
      // k runs from 0 to 2i, so title i gets 2i + 1 rejections: one for the first title, three for
      // the second. The section checks below rely on exactly these counts.
      for (int k = 0; k <= i * 2; ++k) r.CriarRejeicaoLista()->Mensagem = "rej" + std::to_string(k + 1);
    }
    return true;
  }

 private:
  TVidoZizave* fBoleto;
};

// Overriding the factory method is enough to route a send to WebServiceTeste; the rest of the
// component is the real one.
class ComponenteComWeb : public TVidoZizave {
 protected:
  std::unique_ptr<TVozuWebService> CriarWebService() override { return std::make_unique<WebServiceTeste>(this); }
};

class RespostasWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    config = std::make_unique<TMonitorConfig>(caixa.Path("VeroRevaruz.ini"));
    config->DefinirValoresPadrao();
    // The test bank goes in before the title texts are read, so the titles are loaded with that
    // bank already in place.
    auto banco = std::make_unique<vero::boleto::teste::TBancoTeste>(boleto.Banco(), 237, kCampoLivre);
    banco->Nome = "BANCO TESTE";
    boleto.Banco()->SubstituirBancoClass(std::move(banco));
    objeto = std::make_unique<TVozuObjetoBoleto>(config.get(), boleto);
    boleto.LerTextoIni(kIniCedente + IniTitulo("A"));
    // This text has no assignor and reuses the section name Titulo1, yet it adds a second title,
    // which gives the two answers the tests count.
    boleto.LerTextoIni(IniTitulo("B"));
  }
  // No exception is caught here, so a refused command fails the test instead of coming back as an
  // "ERRO:" text.
  std::string Enviar() {
    TVozuCmd cmd;
    cmd.SetComando("BOLETO.EnviarBoleto(0)");
    objeto->Executar(cmd);
    return cmd.Resposta();
  }
  vero::testsupport::TToolSandbox caixa{"boleto-respostas"};
  std::unique_ptr<TMonitorConfig> config;
  ComponenteComWeb boleto;
  // Declared last and so destroyed first, while the configuration and the component it was built
  // on still exist.
  std::unique_ptr<TVozuObjetoBoleto> objeto;
};

TEST_F(RespostasWeb, INISecoesNumeradasPorResposta) {
  const std::string ini = Enviar();
  for (const char* secao : {"[REGISTRO1]", "[TITULORETORNO1]", "[Sacado1]", "[SacadoAvalista1]", "[REJEICAO1-1]",
                            "[REGISTRO2]", "[TITULORETORNO2]", "[Sacado2]", "[SacadoAvalista2]", "[REJEICAO2-1]",
                            "[REJEICAO2-3]"})
    EXPECT_NE(ini.find(std::string(secao) + "\r\n"), std::string::npos) << secao << "\n" << ini;
  // The first title has a single rejection, so a second section for it would mean rejections
  // leaking from one title to another.
  EXPECT_EQ(ini.find("[REJEICAO1-2]"), std::string::npos) << ini;
  EXPECT_EQ(ValorIni(ini, "REGISTRO2", "CodRetorno"), "02");
  EXPECT_EQ(ValorIni(ini, "REGISTRO1", "Header_Operacao"), "INCLUI_BOLETO");
  EXPECT_EQ(ValorIni(ini, "REGISTRO1", "HTTPResultCode"), "200");
  EXPECT_EQ(ValorIni(ini, "REGISTRO2", "IDLinhaDig"), "LINHA2");
  EXPECT_EQ(ValorIni(ini, "REJEICAO2-3", "Mensagem"), "rej3");
  EXPECT_EQ(ValorIni(ini, "TITULORETORNO2", "NumeroDocumento"), "DOC2");
  EXPECT_EQ(ValorIni(ini, "Sacado1", "NomeSacado"), "Pagador 1");
  // Text lists as their lines joined.
  EXPECT_EQ(ValorIni(ini, "TITULORETORNO1", "Mensagem"), "m1|m2");
  // The PIX fields stay empty without a payload.
  EXPECT_EQ(ValorIni(ini, "TITULORETORNO1", "emv"), "");
}

TEST_F(RespostasWeb, XMLEntreItems) {
  // The type is changed on the same configuration object the command object was given, so it must
  // be set before Enviar runs.
  config->VeroRevaruz.TipoResposta = 1;
  const std::string xml = Enviar();
  ASSERT_TRUE(xml.starts_with("<Items>")) << xml;
  ASSERT_TRUE(xml.ends_with("</Items>")) << xml;
  caixa.Write("r.xml", xml);
  EXPECT_EQ(caixa.Run("xmllint --noout r.xml").exitCode, 0) << xml;
  // The root has one child element per title, hence 2; the line break comes from xmllint's own
  // output.
  EXPECT_EQ(caixa.Must("xmllint --xpath 'count(/Items/*)' r.xml"), "2\n");
  EXPECT_EQ(xml.find("<?xml"), std::string::npos) << xml;
  EXPECT_EQ(caixa.Must("xmllint --xpath 'string(/Items/REGISTRO2/CodRetorno)' r.xml"), "02\n");
}

TEST_F(RespostasWeb, JSONEmLista) {
  config->VeroRevaruz.TipoResposta = 2;
  const std::string texto = Enviar();
  const auto j = nlohmann::json::parse(texto);
  ASSERT_TRUE(j.is_array()) << texto;
  ASSERT_EQ(j.size(), 2u);
  // The list index starts at 0 while the section name counts from 1, so element 1 holds REGISTRO2.
  EXPECT_EQ(j[1]["REGISTRO2"]["CodRetorno"], "02") << texto;
  EXPECT_EQ(j[0]["REGISTRO1"]["MsgRetorno"], "Registrado") << texto;
}

TEST(RespostasBoleto, Token) {
  TRetornoGerarToken ini("Retorno", TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  // A date and a time add up because TDateTime counts whole days plus a fraction of a day: 10:30
  // is 0.4375.
  ini.Processar("tok-1", vero::rtl::EncodeDate(2026, 12, 25) + vero::rtl::EncodeTime(10, 30, 0, 0));
  EXPECT_EQ(ini.GerarTexto(), "[Retorno]\r\nToken=tok-1\r\nValidadeToken=25/12/2026 10:30:00\r\n");
  TRetornoGerarToken json("Retorno", TVozuLibRespostaTipo::resJSON, TVozuLibCodificacao::codUTF8);
  json.Processar("tok-2", 0);
  const auto j = nlohmann::json::parse(json.GerarTexto());
  EXPECT_EQ(j["Retorno"]["Token"], "tok-2");
}

// No interest gives 0; a settling bank 0 leaves LiquidadoBanco at 0; the
// interest float becomes currency rounded to four decimals.
TEST(RespostasBoleto, JurosELiquidacaoDoTitulo) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  // The first argument is the number used in the section names: 1 here, 3 for the second record.
  TRetornoDadosTitulo sem(1, TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  sem.Processar(*t);
  EXPECT_EQ(sem.ValorMoraJuros, Currency());
  EXPECT_EQ(sem.LiquidadoBanco, 0);
  EXPECT_TRUE(sem.Rejeicoes.Count() == 0);
  t->ValorMoraJuros = 1.23456;
  t->Liquidacao()->Banco = 341;
  t->MotivoRejeicaoComando = {"A1", "B2"};
  t->DescricaoMotivoRejeicaoComando = {"texto 1", "texto 2"};
  TRetornoDadosTitulo com(3, TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  com.Processar(*t);
  // The raw value counts ten-thousandths: 1.23456 is 12345.6 of them, which rounds to 12346, or
  // 1.2346.
  EXPECT_EQ(com.ValorMoraJuros, Currency::FromRaw(12346));
  EXPECT_EQ(com.LiquidadoBanco, 341);
  const std::string ini = com.GerarTexto();
  // Rejections of a title record count from 0, unlike the web answers, which start at 1. Each
  // section has its own description, but the command codes are the whole list joined, as the check
  // on section 3-1 shows.
  EXPECT_EQ(ValorIni(ini, "MotivoRejeicao3-0", "MotivoRejeicao"), "texto 1");
  EXPECT_EQ(ValorIni(ini, "MotivoRejeicao3-1", "MotivoRejeicao"), "texto 2");
  EXPECT_EQ(ValorIni(ini, "MotivoRejeicao3-1", "MotivoRejeicaoComando"), "A1|B2");
  EXPECT_EQ(ValorIni(ini, "TITULO3", "CodTipoOcorrencia"), "toRemessaRegistrar");
}

}  // namespace
}  // namespace vero::monitor::boleto::teste
