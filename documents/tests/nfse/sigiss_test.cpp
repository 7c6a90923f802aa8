// The SigISS layout: the "GerarNota" record of the INI fixture element by
// element as the layout's tables give it, for the first writer (1.01 the
// same) and for 1.03, the version differences, the issued note and the
// mirror from fixtures, the kind test, our own RPS read back, and bad input.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Fam = TFamiliaLeiaute;

// The namespace the test provider hands to the writers. It differs from the real provider's, so
// finding it in the output shows that it is taken from the configuration.
const char* const kNs = "http://www.sigiss.example/ws";

// A provider with just what writer and reader ask for: the namespace, the line mark and the time.
// Nothing is sent in these tests.
class TProvedorSigISS : public TProvedorABRASF {
 public:
  TProvedorSigISS() : TProvedorABRASF(kNs) { Geral.QuebradeLinha = "|"; }
  // A fixed clock, so that results depending on the current time can be compared exactly: the
  // reception time of a note, and the date given to an RPS whose own date is missing or
  // impossible.
  vero::rtl::TDateTime Agora() override { return EncodeDateTime(2026, 2, 3, 4, 5, 6, 0); }
};

// GoogleTest builds a new fixture for each test, so a change to prov, such as the emptied
// namespace in one of the tests, does not reach the next.
class SigISS : public ::testing::Test {
 protected:
  // ASSERT ends this helper and not the test that called it: if the INI cannot be read the failure
  // is recorded, but the caller goes on with whatever n holds.
  void Nota(TNFSe& n) { ASSERT_TRUE(LerIniNFSe(RegistroFixtura("sigiss-rps.ini"), n, prov)); }
  // Goes through the writer chosen by class name. The user is given with punctuation, and 1.03
  // writes it as 98765432100; the other two do not write it. The note is not const because writing
  // changes it: it receives its InfID.ID.
  std::string Escrever(TNFSe& n, const char* classe = "TNFSeW_SigISS", std::string* alertas = nullptr) {
    return EscreverPorNome(prov, Fam::Proprio, classe, n, alertas, TVersaoNFSe::ve100, [](TNFSeWClass& w) {
      w.WSUser = "987.654.321-00";
      w.WSSenha = "segredo";
    });
  }
  // The same reader class serves what the three writers produce, the issued note and the mirror;
  // it tells them apart by content, as TipoDoDocumento shows.
  bool Ler(TNFSe& n, const std::string& texto) { return LerPorNome(prov, Fam::Proprio, "TNFSeR_SigISS", texto, n); }
  TProvedorSigISS prov;
};

// Stops before the trade name, since 1.00 and 1.01 write tomador_fantasia between this piece and
// the address and 1.03 leaves it out. The ampersand stands escaped, as it must in the output.
const std::string kTomador =
    "<tomador_tipo>3</tomador_tipo><tomador_cnpj>12345678909</tomador_cnpj>"
    "<tomador_email>cliente@example.com</tomador_email><tomador_ie>ISENTO</tomador_ie>"
    "<tomador_razao>Cliente &amp; Filhos</tomador_razao>";
// A separate piece because the trade name may stand in front of it. The postal code and the phone
// are digits alone.
const std::string kEndereco =
    "<tomador_endereco>Rua das Flores</tomador_endereco><tomador_numero>100</tomador_numero>"
    "<tomador_bairro>Centro</tomador_bairro><tomador_CEP>01001000</tomador_CEP>"
    "<tomador_cod_cidade>3550308</tomador_cod_cidade><tomador_fone>1133334444</tomador_fone>";
// The date is split into three elements, day and month with two digits: 5 March 2024 gives 05, 03
// and 2024. The element for the replaced RPS is written even when there is none.
const std::string kRps =
    "<rps_num>12</rps_num><rps_serie>ABC</rps_serie><rps_tipo>1</rps_tipo><rps_dia>05</rps_dia>"
    "<rps_mes>03</rps_mes><rps_ano>2024</rps_ano><rps_substituido></rps_substituido>";
// The codes of the foreign-trade defaults are texts, so they are "set".
const std::string kComercio =
    "<dps_serv_mdprestacao>0</dps_serv_mdprestacao><dps_serv_mecafcomexp>00</dps_serv_mecafcomexp>"
    "<dps_serv_mecafcomext>00</dps_serv_mecafcomext><dps_serv_vincprest>0</dps_serv_vincprest>"
    "<dps_serv_movtempbens>0</dps_serv_movtempbens></DescricaoRps></GerarNota>\n";

// Compares the complete text, so a moved, missing or additional element fails as well as a wrong
// value. Amounts have a decimal comma and four places, 1234.5 being written as 1234,5000, and
// taxes of zero are written too.
TEST_F(SigISS, RegistroDaFixturaElementoAElemento) {
  TNFSe n;
  Nota(n);
  // One expected text for both classes: this loop is what ties 1.01 to the first writer. The same
  // note is written twice, so the first pass must not leave anything in it that changes the
  // second.
  for (const char* classe : {"TNFSeW_SigISS", "TNFSeW_SigISS101"}) {
    SCOPED_TRACE(classe);
    std::string alertas;
    EXPECT_EQ(Escrever(n, classe, &alertas),
              "<GerarNota xmlns=\"http://www.sigiss.example/ws\"><DescricaoRps><ccm>4321</ccm>"
              "<cnpj>11222333000181</cnpj><senha>segredo</senha><crc></crc><crc_estado></crc_estado>"
              "<servico>0105</servico><situacao>tp</situacao><valor>1234,5000</valor><base>1234,5000</base>"
              "<descricaoNF>Desenvolvimento|Suporte</descricaoNF>" +
                  kTomador + "<tomador_fantasia>Cliente</tomador_fantasia>" + kEndereco + kRps +
                  "<cod_outro_municipio>3509502</cod_outro_municipio><retencao_iss>0,0000</retencao_iss>"
                  "<retencao_pis>2</retencao_pis><retencao_cofins>2</retencao_cofins><retencao_csll>2</retencao_csll>"
                  "<pis>8,0200</pis><cofins>0,0000</cofins><inss>0,0000</inss><irrf>0,0000</irrf><csll>0,0000</csll>" +
                  kComercio);
    // The three elements that are written empty each raise an alert and do not stop the writing. A
    // tax of 0,0000 raises none, because zero there is a value.
    EXPECT_EQ(alertas,
              "TAG:%TAGNIVEL% ID:#2/crc() - Nenhum valor informado.\n"
              "TAG:%TAGNIVEL% ID:#2/crc_estado() - Nenhum valor informado.\n"
              "TAG:%TAGNIVEL% ID:#1/rps_substituido(Numero do RPS Substituido) - Nenhum valor informado.\n");
    // Set by the writer, not by the INI: number 12 and series ABC joined, with ten zeros in front,
    // fifteen characters in all.
    EXPECT_EQ(n.InfID.ID, "000000000012ABC");
  }
}

TEST_F(SigISS, Registro103DaFixtura) {
  TNFSe n;
  Nota(n);
  // The same note as above in the layout of 1.03: the user appears as cpf, the rate has two
  // places, zero taxes are left out, the taxes stand before the withholding marks, and the place
  // of service has its own element in front of the description.
  EXPECT_EQ(Escrever(n, "TNFSeW_SigISS103"),
            "<GerarNota xmlns=\"http://www.sigiss.example/ws\"><DescricaoRps><ccm>4321</ccm>"
            "<cnpj>11222333000181</cnpj><cpf>98765432100</cpf><senha>segredo</senha><aliquota>2,00</aliquota>"
            "<servico>0105</servico><situacao>tp</situacao><valor>1234,5000</valor><base>1234,5000</base>"
            "<pis>8,0200</pis><retencao_pis>2</retencao_pis><retencao_cofins>2</retencao_cofins>"
            "<retencao_csll>2</retencao_csll><cod_municipio_prestacao_servico>3509502</cod_municipio_prestacao_servico>"
            "<descricaoNF>Desenvolvimento|Suporte</descricaoNF>" +
                kTomador + kEndereco + kRps + kComercio);
}

TEST_F(SigISS, EscolhasDasVersoes) {
  // Each case changes a freshly read fixture note, then names a piece that must occur in the
  // output and one that must not. The pieces run over several elements, so they fix order and
  // adjacency too. "(nada)" is a text that does not occur, used where there is nothing to exclude.
  const struct {
    const char* caso;
    const char* classe;
    void (*ajuste)(TNFSe&);
    const char* presente;
    const char* ausente;
  } casos[] = {
      {"segundo tipo: data da prestação", "TNFSeW_SigISS",
       [](TNFSe& n) { n.IdentificacaoRps.Tipo = TTipoRPS::trNFConjugada; },
       "<csll>0,0000</csll><dia_prest_servico>05</dia_prest_servico><mes_prest_servico>03</mes_prest_servico>"
       "<ano_prest_servico>2024</ano_prest_servico><dps_serv_mdprestacao>",
       "<rps_num>"},
      {"1.01 igual", "TNFSeW_SigISS101", [](TNFSe& n) { n.IdentificacaoRps.Tipo = TTipoRPS::trNFConjugada; },
       "<dia_prest_servico>05</dia_prest_servico>", "<rps_num>"},
      {"1.03: segundo tipo com rps_", "TNFSeW_SigISS103",
       [](TNFSe& n) { n.IdentificacaoRps.Tipo = TTipoRPS::trNFConjugada; },
       "<rps_num>12</rps_num><rps_serie>ABC</rps_serie><rps_tipo>2</rps_tipo>", "_prest_servico>"},
      {"1.03: impostos informados, antes da retenção", "TNFSeW_SigISS103",
       [](TNFSe& n) {
         // Taxes that are zero in the fixture do not appear in 1.03, so they get values here. They
         // must come out in the order ir, pis, cofins, csll, inss, and the income tax is called ir
         // where the first writer says irrf.
         TValores& v = n.Servico.Valores;
         v.ValorIr = 1;
         v.ValorCofins = 2;
         v.ValorCsll = 3;
         v.ValorInss = 4;
         v.ValorIssRetido = 5.5;
       },
       "<base>1234,5000</base><ir>1,0000</ir><pis>8,0200</pis><cofins>2,0000</cofins><csll>3,0000</csll>"
       "<inss>4,0000</inss><retencao_iss>5,5000</retencao_iss><retencao_pis>",
       "<irrf>"},
      {"1.03: outro município", "TNFSeW_SigISS103",
       [](TNFSe& n) {
         // Both codes are filled with zeros on the left: the country 105 becomes 0105 with four
         // digits, and 350950 becomes 0350950 with seven.
         n.Servico.CodigoPais = 105;
         n.Servico.MunicipioIncidencia = 350950;
       },
       "<cod_municipio_prestacao_servico>3509502</cod_municipio_prestacao_servico>"
       "<cod_pais_prestacao_servico>0105</cod_pais_prestacao_servico>"
       "<cod_municipio_incidencia>0350950</cod_municipio_incidencia><descricaoNF>",
       "<cod_outro_municipio>"},
      {"1.03: sem crc, simples, fantasia", "TNFSeW_SigISS103",
       [](TNFSe& n) {
         n.Servico.Valores.AliquotaSN = 4;
         n.id_sis_legado = 9;
       },
       "<cpf>", "<crc>"},
      {"simples e sistema legado", "TNFSeW_SigISS",
       [](TNFSe& n) {
         // Optional elements of the first layout, which are absent when the note has no value for
         // them. The rate 4.5 is written as 4,5000, and the data of the building work must stand
         // between the service code and the situation.
         n.Servico.Valores.AliquotaSN = 4.5;
         n.id_sis_legado = 9;
         n.ConstrucaoCivil.CodigoObra = "OB-1";
         n.ConstrucaoCivil.Art = "ART-2";
       },
       "<crc_estado></crc_estado><aliquota_simples>4,5000</aliquota_simples><id_sis_legado>9</id_sis_legado>"
       "<servico>0105</servico><codigo_obra>OB-1</codigo_obra><obra_art>ART-2</obra_art><situacao>",
       "<aliquota>"},
      {"outro município do primeiro", "TNFSeW_SigISS",
       [](TNFSe& n) { n.Servico.xMunicipioIncidencia = "Campinas"; },
       "<rps_substituido></rps_substituido><outro_municipio>Campinas</outro_municipio><cod_outro_municipio>",
       "<cod_municipio_prestacao_servico>"},
      {"moeda estrangeira", "TNFSeW_SigISS",
       [](TNFSe& n) {
         // The expected piece looks at the NBS text and code that stand side by side. The amount
         // in foreign currency is checked separately after the loop.
         n.Servico.ComExterior.vServMoeda = 10;
         n.Servico.ComExterior.tpMoeda = 2;
         n.Servico.CodigoNBS = "115013000";
         n.infNFSe.xNBS = "Servico de TI";
       },
       "<xnbs>Servico de TI</xnbs><dps_serv_cnbs>115013000</dps_serv_cnbs>", "(nada)"},
      {"situação isenta, pessoa física", "TNFSeW_SigISS",
       [](TNFSe& n) {
         // The exempt situation has its own two-letter code, and a natural person must no longer
         // give the 3 that the fixture's customer has.
         n.SituacaoTrib = TSituacaoTrib::tsIsenta;
         n.Tomador.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
       },
       "<situacao>is</situacao>", "<tomador_tipo>3"},
      {"linha de verdade no texto", "TNFSeW_SigISS", [](TNFSe& n) { n.Servico.Discriminacao = "Um\r\nDois;Tres"; },
       "<descricaoNF>Um|Dois|Tres</descricaoNF>", "(nada)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new note for each case: the adjustments would otherwise add up, and a rate set in one case
    // would show in the output of the next.
    TNFSe n;
    Nota(n);
    c.ajuste(n);
    // In the last case both a real line break and a semicolon turn into the line mark, so "Um",
    // "Dois" and "Tres" come out joined by two bars.
    RegistroConfereTrecho(Escrever(n, c.classe), c.presente, c.ausente);
  }
  TNFSe n;
  Nota(n);
  // This amount is written with two decimal places, 10,00, unlike the service value with its four.
  n.Servico.ComExterior.vServMoeda = 10;
  EXPECT_NE(Escrever(n).find("<dps_serv_vservmoeda>10,00</dps_serv_vservmoeda>"), std::string::npos);
}

TEST_F(SigISS, NamespaceVazioEhOErroDoNo) {
  TNFSe n;
  Nota(n);
  // The note itself is complete, so the missing namespace is the single reason left for the
  // failure.
  prov.MsgDados.XmlRps.NameSpace.clear();
  // Builds the writer directly, without Escrever, so that the expected exception comes from
  // GerarXml and nothing around it. The writer holds a plain pointer to n, which was declared
  // before it and therefore outlives it.
  auto w = CriarEscritorProprio(prov, "TNFSeW_SigISS");
  ASSERT_NE(w, nullptr);
  w->NFSe = &n;
  EXPECT_EQ(RegistroMensagem([&] { w->GerarXml(); }), "Erro Namespace não pode ser vazio ou nulo");
}

TEST_F(SigISS, TipoDoDocumento) {
  // The group DadosNota makes a note and EspelhoNfse a mirror. Everything else counts as an RPS,
  // even the unknown root of the last case, for which the reader still reports success; true
  // therefore does not mean that the content was recognised.
  const struct {
    const char* texto;
    TtpXML tipo;
  } casos[] = {
      {"<GerarNota><DescricaoRps><nota>1</nota></DescricaoRps></GerarNota>", TtpXML::txmlRPS},
      {"<Resposta><DadosNota><nota>1</nota></DadosNota></Resposta>", TtpXML::txmlNFSe},
      {"<EspelhoNfse><Nfse/></EspelhoNfse>", TtpXML::txmlEspelho},
      {"<Outro><x>1</x></Outro>", TtpXML::txmlRPS},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    TNFSe n;
    ASSERT_TRUE(Ler(n, c.texto));
    EXPECT_EQ(n.tpXML, c.tipo);
  }
}

TEST_F(SigISS, NotaDaFixtura) {
  TNFSe n;
  ASSERT_TRUE(Ler(n, RegistroFixtura("sigiss-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  // The time of reading, taken from the provider's fixed clock. The mirror differs: its reception
  // date comes out as the day of issue.
  EXPECT_EQ(n.dhRecebimento, EncodeDateTime(2026, 2, 3, 4, 5, 6, 0));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.id_sis_legado, 77);
  EXPECT_EQ(n.CodigoVerificacao, "QW12ER");
  EXPECT_EQ(n.Numero, "3051");
  // The issue keeps its time of day, while the RPS date compared next is the day alone; its text
  // in the fixture also has a time and an offset, which are cut off.
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
  EXPECT_EQ(n.DataEmissaoRps, EncodeDate(2024, 3, 5));
  EXPECT_EQ(n.Link, "https://sigiss.example/nota?n=3051&c=QW12ER");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 1234.5);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.BaseCalculo, 1234.5);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.Aliquota, 2.5);
  // The fixture's figures agree with one another: 2.5 percent of 1234.5 is 30.8625, rounded to
  // 30.86.
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorIss, 30.86);
  EXPECT_EQ(n.Servico.ItemListaServico, "0105");
  // The line mark of the document comes back as a real line break, the reverse of what the writer
  // does.
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1234.5);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 1234.5);
  // The element ISSRetido holds an amount in this fixture, 30,86, and an amount counts as tax
  // withheld.
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 30.86);
  // The net value here is calculated as 1234.5 less 30.86, which is 1203.64. The net value under
  // ValoresNfse, checked above, stays at 1234.5, so the two fields of the same name differ when
  // tax is withheld.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1234.5 - 30.86);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1234.5);
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestador SigISS Ltda");
  EXPECT_EQ(n.Prestador.Endereco.Complemento, "Loja 1");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Marilia");
  EXPECT_EQ(n.Prestador.Endereco.CEP, "17500000");
  EXPECT_EQ(n.Prestador.Contato.Email, "prestador@example.com");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente & Filhos");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Tomador.Endereco.Bairro, "Vila Nova");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Bauru");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@example.com");
}

TEST_F(SigISS, NotaRetidoSituacaoEDatas) {
  // Each case replaces one piece of the note fixture and looks at the fields that depend on it.
  // With a weekday in front, the fixed-length cut of the RPS date ends before the year, and the
  // result is the zero date and not an error.
  const struct {
    const char* caso;
    const char* de;
    const char* para;
    void (*confere)(const TNFSe&);
  } casos[] = {
      {"ISS não retido: o valor fica", "<ISSRetido>30,86</ISSRetido>", "<ISSRetido>NAO</ISSRetido>",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
         // 7 is the value set before reading: for NAO the reader marks the tax as not withheld and
         // leaves the amount untouched.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 7);
       }},
      {"outra palavra: retido, zero", "<ISSRetido>30,86</ISSRetido>", "<ISSRetido>SIM</ISSRetido>",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
         // A word that is no amount still counts as withheld, with the amount 0, which replaces
         // the 7 set before.
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 0);
       }},
      {"situação 2", "<StatusNFe>Cancelada</StatusNFe>", "<StatusNFe>2</StatusNFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado); }},
      {"situação 1", "<StatusNFe>Cancelada</StatusNFe>", "<StatusNFe>1</StatusNFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"situação vazia", "<StatusNFe>Cancelada</StatusNFe>", "<StatusNFe></StatusNFe>",
       [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"optante", "<OpcaoSimples>NAO</OpcaoSimples>", "<OpcaoSimples>SIM</OpcaoSimples>",
       [](const TNFSe& n) { EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim); }},
      {"emissão do RPS com dia da semana: o corte perde o ano", "<emissao_rps>05 Mar 2024 13:00:00 -0300",
       "<emissao_rps>Tue, 05 Mar 2024 13:00:00 -0300", [](const TNFSe& n) { EXPECT_EQ(n.DataEmissaoRps, 0); }},
      {"nota na raiz", "<DadosNota>", "<Dados>",
       [](const TNFSe& n) {
         // With the group renamed, its elements lie one level too deep to be found, so the number
         // stays empty and the absent status counts as normal.
         EXPECT_EQ(n.Numero, "");
         EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string xml = RegistroFixtura("sigiss-nfse.xml");
    const std::string de = c.de;
    // The text searched for must occur in the fixture: if find does not succeed, replace throws
    // and the test fails there, so a changed fixture cannot make a case pass unnoticed.
    xml.replace(xml.find(de), de.size(), c.para);
    // The closing tag has to follow the opening one, or the XML would be malformed. 12 is the
    // length of the closing tag being replaced.
    if (de == "<DadosNota>") xml.replace(xml.find("</DadosNota>"), 12, "</Dados>");
    TNFSe n;
    // A value that reading would not produce by itself, so the first two cases can tell an amount
    // left alone from one set to zero.
    n.Servico.Valores.ValorIssRetido = 7;
    ASSERT_TRUE(Ler(n, xml));
    c.confere(n);
  }
  // Flat under the root, the note's elements read as well.
  TNFSe n;
  // Without a DadosNota group the elements are looked for directly under the root. Status 2 means
  // cancelled here as it does inside the group.
  ASSERT_TRUE(Ler(n, "<RetornoNota><nota>9</nota><StatusNFe>2</StatusNFe></RetornoNota>"));
  EXPECT_EQ(n.Numero, "9");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  // No conversion date: the zero date, not a conversion error.
  EXPECT_EQ(n.DataEmissao, 0);
  EXPECT_EQ(n.DataEmissaoRps, 0);
}

TEST_F(SigISS, EspelhoDaFixtura) {
  TNFSe n;
  ASSERT_TRUE(Ler(n, RegistroFixtura("sigiss-espelho.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlEspelho);
  // Both dates are the mirror's own, without a time. The provider's clock, which says 2026, is not
  // used when the document gives the date.
  EXPECT_EQ(n.dhRecebimento, EncodeDate(2024, 3, 5));
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 3, 5));
  EXPECT_EQ(n.Numero, "3051");
  EXPECT_EQ(n.CodigoVerificacao, "QW12ER");
  EXPECT_EQ(n.Link, "https://sigiss.example/espelho?n=3051&c=QW12ER");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(n.Prestador.NomeFantasia, "Prestador");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoEstadual, "123456");
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "3529005");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1234.5);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 1234.5);
  EXPECT_DOUBLE_EQ(v.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(v.ValorIss, 30.86);
  EXPECT_DOUBLE_EQ(v.ValorIr, 1.5);
  EXPECT_DOUBLE_EQ(v.ValorInss, 5);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stNormal);
  // The net value is 1234.5 less the ISS of 30.86. The income tax of 1.5 and the social security
  // of 5 read above are not part of that difference, and both net fields hold the same figure,
  // unlike in the note.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1203.64);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 1203.64);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1234.5);
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente & Filhos");
  EXPECT_EQ(n.Tomador.NomeFantasia, "Cliente & Filhos");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "7788");
  EXPECT_EQ(n.Tomador.Endereco.Complemento, "Casa");
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "3506003");
  EXPECT_EQ(n.OutrasInformacoes, "Pedido 88\r\nEntrega parcial");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
}

TEST_F(SigISS, EspelhoSituacaoEGruposAusentes) {
  std::string xml = RegistroFixtura("sigiss-espelho.xml");
  // 26 is the length of the complete status element being replaced. An empty status in the mirror
  // reads as cancelled, the opposite of the note, where an empty one is normal; the two rules must
  // not be merged.
  xml.replace(xml.find("<StatusNfse>1</StatusNfse>"), 26, "<StatusNfse></StatusNfse>");
  TNFSe n;
  ASSERT_TRUE(Ler(n, xml));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  // Without its data group the mirror empties what that group gives.
  for (const char* grupo : {"DadosNfse", "IdentificacaoNfse"}) {
    SCOPED_TRACE(grupo);
    std::string sem = RegistroFixtura("sigiss-espelho.xml");
    const std::string abre = std::string("<") + grupo + ">", fecha = std::string("</") + grupo + ">";
    // Removes the group with both of its tags: the length runs from the start of the opening tag
    // to the end of the closing one, and the rest of the document stays well formed.
    sem.erase(sem.find(abre), sem.find(fecha) + fecha.size() - sem.find(abre));
    TNFSe m;
    // Filled in beforehand so that the test can tell a field the reader empties from one it does
    // not touch. A note object used twice must not keep the former customer or value.
    m.Tomador.RazaoSocial = "antes";
    m.Numero = "antes";
    m.Servico.Valores.ValorServicos = 9;
    ASSERT_TRUE(Ler(m, sem));
    EXPECT_EQ(m.tpXML, TtpXML::txmlEspelho);
    const bool semDados = std::string(grupo) == "DadosNfse";
    EXPECT_EQ(m.Tomador.RazaoSocial, semDados ? "" : "Cliente & Filhos");
    EXPECT_DOUBLE_EQ(m.Servico.Valores.ValorServicos, semDados ? 0 : 1234.5);
    EXPECT_EQ(m.Numero, semDados ? "3051" : "");
    // Without DadosNfse the identification survives, so the number and the normal status remain
    // while customer, value and option are reset. Without IdentificacaoNfse it is the reverse, and
    // the missing status reads as cancelled, just like the empty one above.
    EXPECT_EQ(m.SituacaoNfse, semDados ? TStatusNFSe::snNormal : TStatusNFSe::snCancelado);
    EXPECT_EQ(m.OptanteSimplesNacional, semDados ? TnfseSimNao::snNao : TnfseSimNao::snSim);
  }
}

// Our request read back. The RPS form reads the taxes under other names
// ("valor_pis"...), so the request's "pis" is lost, and the service code by
// its number ("0105" comes back as "105").
TEST_F(SigISS, RpsEscritoELido) {
  TNFSe n;
  Nota(n);
  // The fixture leaves these fields without a value, so they are filled here; otherwise reading
  // them back could not be told from never having read them.
  n.Prestador.crc = "CRC-1";
  n.Prestador.crc_estado = "SP";
  n.Servico.Valores.AliquotaSN = 4.5;
  n.id_sis_legado = 31;
  n.Servico.CodigoNBS = "115013000";
  n.infNFSe.xNBS = "Servico de TI";
  // Written with the first layout, the default of Escrever. The elements that 1.03 names
  // differently are not covered by this round trip.
  const std::string xml = Escrever(n);
  TNFSe lida;
  ASSERT_TRUE(Ler(lida, xml));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.Prestador.crc, "CRC-1");
  EXPECT_EQ(lida.Prestador.crc_estado, "SP");
  EXPECT_EQ(lida.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(lida.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "4321");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.AliquotaSN, 4.5);
  EXPECT_EQ(lida.id_sis_legado, 31);
  EXPECT_EQ(lida.SituacaoTrib, TSituacaoTrib::tsTributadaNoPrestador);
  EXPECT_EQ(lida.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_EQ(lida.Servico.CodigoNBS, "115013000");
  EXPECT_EQ(lida.infNFSe.xNBS, "Servico de TI");
  EXPECT_EQ(lida.Servico.ItemListaServico, "105");
  // Comes from cod_outro_municipio, the element in which the first layout writes the place of
  // service.
  EXPECT_EQ(lida.Servico.CodigoMunicipio, "3509502");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorServicos, 1234.5);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.BaseCalculo, 1234.5);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorPis, 0);
  // The 3 of tomador_tipo is turned back into the kind of person. A code outside the table gives
  // its first value, as the next test checks.
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJdoMunicipio);
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(lida.Tomador.Contato.Telefone, "1133334444");
  EXPECT_EQ(lida.Tomador.NomeFantasia, "Cliente");
  EXPECT_EQ(lida.Tomador.Endereco.CEP, "01001000");
  EXPECT_EQ(lida.Tomador.Endereco.CodigoMunicipio, "3550308");
  EXPECT_EQ(lida.IdentificacaoRps.Numero, "12");
  EXPECT_EQ(lida.IdentificacaoRps.Serie, "ABC");
  // Put together again from the three elements for day, month and year, hence a date without a
  // time.
  EXPECT_EQ(lida.DataEmissaoRps, EncodeDate(2024, 3, 5));
}

TEST_F(SigISS, RpsDataECodigos) {
  // A date that does not exist, like 31 February, or one that is missing gives the clock's day
  // without its time. The service code is reduced to its number: "01.05" gives 105, and a text
  // without digits or an absent element gives "0".
  const struct {
    const char* caso;
    const char* registro;
    vero::rtl::TDateTime data;
    const char* servico;
  } casos[] = {
      {"31 de fevereiro: hoje", "<rps_dia>31</rps_dia><rps_mes>02</rps_mes><rps_ano>2024</rps_ano>",
       EncodeDate(2026, 2, 3), "0"},
      {"dia primeiro", "<rps_dia>13</rps_dia><rps_mes>02</rps_mes><rps_ano>2024</rps_ano><servico>01.05</servico>",
       EncodeDate(2024, 2, 13), "105"},
      {"sem data: hoje", "<servico>abc</servico>", EncodeDate(2026, 2, 3), "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    ASSERT_TRUE(Ler(n, std::string("<GerarNota><DescricaoRps>") + c.registro + "</DescricaoRps></GerarNota>"));
    EXPECT_EQ(n.DataEmissaoRps, c.data);
    EXPECT_EQ(n.Servico.ItemListaServico, c.servico);
  }
  // Codes the tables do not know give their first values; a legacy id
  // that is no whole number, 0.
  TNFSe c;
  // Set to 5 before reading, so the 0 expected below shows that "A-77" was read and replaced the
  // old value, not that the element was skipped.
  c.id_sis_legado = 5;
  ASSERT_TRUE(Ler(c, "<GerarNota><DescricaoRps><situacao>xx</situacao><tomador_tipo>9</tomador_tipo>"
                     "<id_sis_legado>A-77</id_sis_legado></DescricaoRps></GerarNota>"));
  EXPECT_EQ(c.SituacaoTrib, TSituacaoTrib::tsTributadaNoPrestador);
  EXPECT_EQ(c.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPFNaoIdentificada);
  EXPECT_EQ(c.id_sis_legado, 0);
  // The provider's group alone, without the record.
  TNFSe n;
  // The provider's data are also accepted from a group of their own. Since the record DescricaoRps
  // is absent, the date stays zero; the fallback to today applies when the record is there but its
  // date is not usable.
  ASSERT_TRUE(Ler(n, "<GerarNota><DadosPrestador><crc>9</crc><aliquota_simples>2,5</aliquota_simples>"
                     "</DadosPrestador></GerarNota>"));
  EXPECT_EQ(n.Prestador.crc, "9");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.AliquotaSN, 2.5);
  EXPECT_EQ(n.DataEmissaoRps, 0);
}

TEST_F(SigISS, EntradaRuim) {
  // Adapts this layout's reader to the signature the shared checks call. The flag for INI input is
  // passed on, so the checks can try both kinds of text on the same reader.
  const TRegistroLer ler = [this](const std::string& texto, TNFSe& n, bool ini) {
    return LerPorNome(prov, Fam::Proprio, "TNFSeR_SigISS", texto, n, ini);
  };
  RegistroConfereEntradaRuim(ler);
  // Run on both kinds of answer, because the note and the mirror are read by different rules and a
  // truncated text may stop in either.
  RegistroConfereCortes(ler, {"sigiss-nfse.xml", "sigiss-espelho.xml"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
