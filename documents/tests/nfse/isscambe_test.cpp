// The ISSCambe layout: the RPS element by element as the system lays it
// out, its provider's two code tables both ways, and the returned note
// read from a fixture; RPS documents and bad input.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/ISSCambe/ISSCambeCodigos.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ic = isscambe;

// Answers the layout's two code tables from the ISSCambe arrays and inherits the rest. Writing and
// reading go through the same pair of arrays, codes beside values, so a change to an array moves
// both directions together.
class TProvedorCambe : public TProvedorABRASF {
 public:
  // Without a text the parameters stay as the base class left them. A text such as
  // "Aliquota2Casas:" is set here, before the provider reaches a writer.
  explicit TProvedorCambe(const char* params = nullptr) {
    if (params != nullptr) Geral.Params.SetParams(params);
  }
  std::string TipoPessoaToStr(TTipoPessoa t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), ic::kCodigosTipoPessoa, ic::kValoresTipoPessoa);
  }
  // An unknown code still gives a valid kind, the first one: "9" comes back as tpPJdoMunicipio.
  // The returned value alone can't tell a bad code from a good one.
  TTipoPessoa StrToTipoPessoa(bool& Ok, const std::string& s) override {
    return static_cast<TTipoPessoa>(
        VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, ic::kCodigosTipoPessoa, ic::kValoresTipoPessoa));
  }
  std::string SituacaoTribToStr(TSituacaoTrib t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), ic::kCodigosSituacaoTrib,
                                                  ic::kValoresSituacaoTrib);
  }
  // Reading can't undo writing for every situation: tsIsenta and tsImune share the code 5, and 5
  // is read as tsIsenta.
  TSituacaoTrib StrToSituacaoTrib(bool& Ok, const std::string& s) override {
    return static_cast<TSituacaoTrib>(
        VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, ic::kCodigosSituacaoTrib, ic::kValoresSituacaoTrib));
  }
};

std::string Escrever(TProvedorCambe& prov, TNFSe& n) {
  return EscreverPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeW_ISSCambe", n);
}

// Fills a note with values whose written form differs from the stored one, so the expected text
// shows each conversion: the punctuated CEP and municipality lose their marks, 01.07 becomes 0107,
// and the line break in the description becomes a semicolon. The PIS, COFINS, CSLL and INSS values
// stay unset and are expected as 0.00.
void Nota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "55";
  n.DataEmissao = vero::rtl::EncodeDate(2026, 2, 9);
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "12345678909";
  n.Tomador.RazaoSocial = "Fulano  de Tal";  // two blanks kept
  n.Tomador.Endereco.Endereco = "Av. Dois";
  n.Tomador.Endereco.CEP = "86.010-000";
  n.Tomador.Endereco.CodigoMunicipio = "41-13700";
  n.Tomador.Endereco.CodigoPais = 1058;
  n.Servico.ItemListaServico = "01.07";
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  // A fraction, not a percentage: 0.05 times 100 is written as 5.0000, or as 5.00 when the
  // provider has the two-place parameter.
  n.Servico.Valores.Aliquota = 0.05;
  n.SituacaoTrib = TSituacaoTrib::tsImune;
  n.Servico.Valores.ValorServicos = 1000;
  // Kept consistent by hand with its neighbours: 1000 less the deduction of 50 gives 950.
  n.Servico.Valores.BaseCalculo = 950;
  n.Servico.Valores.ValorDeducoes = 50;
  n.Servico.Valores.ValorIr = 15;
  n.Servico.Discriminacao = "Linha um\r\nLinha dois";
}

TEST(ISSCambeEscritor, RpsElementoAElemento) {
  TProvedorCambe prov;
  TNFSe n;
  Nota(n);
  // The whole text is compared, so the order of the elements, the number of decimals, the
  // zero-valued taxes and the final newline all count. Elements that Nota leaves unset, such as
  // incentivoFiscal, are still expected with a default.
  EXPECT_EQ(Escrever(prov, n),
            "<declaracaoPrestacaoServico>"
            "<RPS><RPSNumero>55</RPSNumero><RPSDataEmissao>2026-02-09</RPSDataEmissao></RPS>"
            "<dadosPrestador><prestadorCMC>12345</prestadorCMC></dadosPrestador>"
            "<dadosTomador><tipoTomador>3</tipoTomador><tomadorCPFCNPJ>12345678909</tomadorCPFCNPJ>"
            "<tomadorRazaoSocial>Fulano  de Tal</tomadorRazaoSocial><tomadorLogradouro>Av. Dois</tomadorLogradouro>"
            "<tomadorCEP>86010000</tomadorCEP><tomadorMunicipio>4113700</tomadorMunicipio>"
            "<tomadorPais>1058</tomadorPais></dadosTomador>"
            "<demaisDados><servicoISS>0107</servicoISS><incentivoFiscal>false</incentivoFiscal>"
            "<optanteSimplesNacional>true</optanteSimplesNacional><aliquota>5.0000</aliquota>"
            "<ISSDevido>5</ISSDevido><servicoValor>1000.00</servicoValor>"
            "<valorBaseCalculo>950.00</valorBaseCalculo><tipoDeducao>1</tipoDeducao>"
            "<valorDeducao>50.00</valorDeducao><valorIR>15.00</valorIR><valorPIS>0.00</valorPIS>"
            "<valorCOFINS>0.00</valorCOFINS><valorCSLL>0.00</valorCSLL><valorINSS>0.00</valorINSS>"
            "<servicoDiscriminacao>Linha um;Linha dois</servicoDiscriminacao></demaisDados>"
            "</declaracaoPrestacaoServico>\n");
}

TEST(ISSCambeEscritor, SemNumeroNaoHaGrupoRpsEATaxaSegueOParametro) {
  TProvedorCambe prov("Aliquota2Casas:");
  TNFSe n;
  Nota(n);
  // Only the number is cleared and the issue date stays, yet the whole RPS group goes: a date
  // without a number isn't enough to write it.
  n.IdentificacaoRps.Numero.clear();
  n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPJforaPais;
  n.SituacaoTrib = TSituacaoTrib::tsNaoTributada;
  const std::string xml = Escrever(prov, n);
  EXPECT_EQ(xml.find("<RPS>"), std::string::npos);
  // A backward search from position 0 can match only at the start, so a result of 0 means that
  // dadosPrestador directly follows the root.
  EXPECT_EQ(xml.rfind("<declaracaoPrestacaoServico><dadosPrestador>", 0), 0u) << xml;
  EXPECT_NE(xml.find("<aliquota>5.00</aliquota>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<tipoTomador>5</tipoTomador>"), std::string::npos);
  EXPECT_NE(xml.find("<ISSDevido>6</ISSDevido>"), std::string::npos);
}

TEST(ISSCambeCodigos, TabelasNosDoisSentidos) {
  TProvedorCambe prov;
  const struct {
    TTipoPessoa tipo;
    const char* codigo;
  } pessoas[] = {{TTipoPessoa::tpPJdoMunicipio, "1"}, {TTipoPessoa::tpPJforaMunicipio, "2"}, {TTipoPessoa::tpPF, "3"},
                 {TTipoPessoa::tpPFNaoIdentificada, "4"}, {TTipoPessoa::tpPJforaPais, "5"}};
  for (const auto& c : pessoas) {
    bool ok = false;
    EXPECT_EQ(prov.TipoPessoaToStr(c.tipo), c.codigo);
    EXPECT_EQ(prov.StrToTipoPessoa(ok, c.codigo), c.tipo);
  }
  // The third column is what reading the code gives back. It differs from the first only for
  // tsImune, which is written as 5 and read as tsIsenta.
  const struct {
    TSituacaoTrib s;
    const char* codigo;
    TSituacaoTrib lida;
  } situacoes[] = {
      {TSituacaoTrib::tsTributadaNoPrestador, "1", TSituacaoTrib::tsTributadaNoPrestador},
      {TSituacaoTrib::tsFixo, "2", TSituacaoTrib::tsFixo},
      {TSituacaoTrib::tsTibutadaNoTomador, "3", TSituacaoTrib::tsTibutadaNoTomador},
      {TSituacaoTrib::tsOutroMunicipio, "4", TSituacaoTrib::tsOutroMunicipio},
      {TSituacaoTrib::tsIsenta, "5", TSituacaoTrib::tsIsenta},
      {TSituacaoTrib::tsImune, "5", TSituacaoTrib::tsIsenta},
      {TSituacaoTrib::tsNaoTributada, "6", TSituacaoTrib::tsNaoTributada},
  };
  for (const auto& c : situacoes) {
    bool ok = false;
    EXPECT_EQ(prov.SituacaoTribToStr(c.s), c.codigo);
    EXPECT_EQ(prov.StrToSituacaoTrib(ok, c.codigo), c.lida);
  }
  bool ok = true;
  EXPECT_EQ(prov.StrToTipoPessoa(ok, "9"), TTipoPessoa::tpPJdoMunicipio);
  EXPECT_EQ(prov.StrToSituacaoTrib(ok, "9"), TSituacaoTrib::tsTributadaNoPrestador);
}

// The reader is found by its name in the Proprio family, and the result is the reader's own
// verdict on the text.
bool Ler(TProvedorCambe& prov, TNFSe& n, const std::string& texto) {
  return LerPorNome(prov, TFamiliaLeiaute::Proprio, "TNFSeR_ISSCambe", texto, n);
}

TEST(ISSCambeLeitor, NotaDaFixtura) {
  TProvedorCambe prov;
  TNFSe n;
  // The receipt time is expected to be the moment of reading, so it is compared with a time taken
  // just before. Equality is allowed because both may fall on the same clock tick.
  const vero::rtl::TDateTime antes = vero::rtl::Now();
  ASSERT_TRUE(Ler(prov, n, RegistroFixtura("isscambe-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "1207");
  EXPECT_EQ(n.CodigoVerificacao, "X9Y8Z7");
  EXPECT_EQ(n.Link, "https://nfse.exemplo.gov.br/imprimir?n=1207&c=X9Y8Z7");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2026, 2, 10, 8, 15, 30, 0));
  EXPECT_EQ(n.Competencia, vero::rtl::EncodeDate(2026, 2, 1));
  EXPECT_GE(n.dhRecebimento, antes);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.NfseSubstituidora, "1300");
  EXPECT_EQ(n.NfseSubstituida, "1100");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.NomeFantasia, "Prestadora");
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "4104303");
  EXPECT_EQ(n.Prestador.Contato.Telefone, "4332541234");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "777");
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Tomador.Contato.Email, "fulano@exemplo.com");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.IncentivadorCultural, TnfseSimNao::snNao);
  EXPECT_EQ(n.Servico.Discriminacao, "Suporte tecnico\r\nFevereiro");
  EXPECT_EQ(n.OutrasInformacoes, "Obs um\r\nObs dois");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1000);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 1000);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);  // 0.05 times 100
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 950);
  // 5 percent of the base of 950, not of the service value of 1000.
  EXPECT_DOUBLE_EQ(v.ValorIss, 47.5);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 50);
  // The five federal taxes add up to 72.5, and 1000 less 72.5 is the 927.5 expected next. The net
  // value in ValoresNfse is the full 1000, so the two fields aren't interchangeable.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 15 + 6.5 + 30 + 10 + 11);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 927.5);
  // Comes from an ISSRetido element that says false. Without that element the same note is read as
  // withheld.
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stNormal);
  // The taker's municipality gives way to the missing place of service.
  EXPECT_EQ(n.Servico.CodigoMunicipio, "");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 4104303);
  EXPECT_EQ(n.SituacaoTrib, TSituacaoTrib::tsIsenta);
  EXPECT_EQ(n.OrgaoGerador.UF, "PR");
}

TEST(ISSCambeLeitor, RetidoAusenteELocalDoTomador) {
  std::string xml = RegistroFixtura("isscambe-nfse.xml");
  // 28 is the length of the element: 11 for the opening tag, 5 for the word and 12 for the closing
  // tag. If the fixture loses this exact text, find gives npos and replace throws, so the test
  // can't pass on an unchanged note.
  xml.replace(xml.find("<ISSRetido>false</ISSRetido>"), 28, "");
  // A length of 0 makes this an insertion: the place of service lands just before
  // municipioIncidencia and nothing is removed. Its 4113700 then fills the municipality that stays
  // empty with the plain fixture.
  xml.replace(xml.find("<municipioIncidencia>"), 0, "<municipioPrestacao>4113700</municipioPrestacao>");
  TProvedorCambe prov;
  TNFSe n;
  ASSERT_TRUE(Ler(prov, n, xml));
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.Servico.CodigoMunicipio, "4113700");
}

TEST(ISSCambeLeitor, RpsEGruposAusentesNaoMudamANota) {
  // The first is an RPS document, the second a note list with nothing but a bare number in
  // DadosNFSe. Both are accepted, but the 1 or the 9 in them must not reach the note.
  const char* const textos[] = {
      "<declaracaoPrestacaoServico><RPS><RPSNumero>1</RPSNumero></RPS></declaracaoPrestacaoServico>",
      "<ListaDadosNFSe><ListaDadosNFSeInfo><DadosNFSe><numero>9</numero></DadosNFSe></ListaDadosNFSeInfo>"
      "</ListaDadosNFSe>",
  };
  for (const char* t : textos) {
    SCOPED_TRACE(t);
    TProvedorCambe prov;
    TNFSe n;
    // A marker that neither text contains, so both an overwrite and a clearing would show.
    n.Numero = "antes";
    EXPECT_TRUE(Ler(prov, n, t));
    EXPECT_EQ(n.Numero, "antes");
  }
}

TEST(ISSCambeLeitor, EntradaRuim) {
  // Each call builds its own provider, so one damaged text can't influence the reading of the
  // next. The callback's last parameter has no use here.
  const TRegistroLer ler = [](const std::string& texto, TNFSe& n, bool) {
    TProvedorCambe prov;
    return Ler(prov, n, texto);
  };
  RegistroConfereEntradaRuim(ler);
  RegistroConfereCortes(ler, {"isscambe-nfse.xml"}, 9, true);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
