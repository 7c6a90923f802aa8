// The INI layout's framing and its identification and party sections.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/tests/nfse/IniNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include <fstream>

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Strs = std::vector<std::string>;

// A std::string and not a plain literal, so that a literal header or key can be joined to it with
// +; two literals cannot be added in C++.
const std::string kRN = "\r\n";

// A note with data in every section of the identification and the parties.
void Preencher(TNFSe& n) {
  // The key-by-key tests repeat these values as literal text, for example "123" here as
  // "Numero=123" and trCupom as "Tipo=3". A change to a value must be carried into those lists.
  n.IdentificacaoRps.Numero = "123";
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trCupom;
  // The text stops at whole seconds, "14/03/2026 09:26:53". The milliseconds are 0 so that the
  // date read back equals this one exactly; a fraction would be lost on the way.
  n.DataEmissaoRps = EncodeDateTime(2026, 3, 14, 9, 26, 53, 0);
  n.Competencia = EncodeDate(2026, 3, 1);
  n.verAplic = "App 2.0";
  n.SituacaoTrib = TSituacaoTrib::tsIsenta;
  n.Producao = TnfseSimNao::snNao;
  n.StatusRps = TStatusRPS::srCancelado;
  // A value takes one line in the INI, so the break is written as a marker, "linha um;linha dois",
  // and the reader turns the marker back into CR LF. The round trip needs at least one break to
  // exercise both directions.
  n.OutrasInformacoes = "linha um\r\nlinha dois";
  n.TipoTributacaoRPS = TTipoTributacaoRPS::ttExpServicos;
  n.Vencimento = EncodeDate(2026, 4, 10);
  n.DataPagamento = EncodeDate(2026, 4, 11);
  n.dhRecebimento = EncodeDateTime(2026, 4, 12, 8, 0, 1, 0);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no2;
  n.PercentualCargaTributariaMunicipal = 2.5;
  n.ValorCargaTributariaEstadual = 1234.56;
  n.RegRec = TRegRec::regMovimento;
  n.FrmRec = TFrmRec::frmRetidoNaFonte;
  n.InformacoesComplementares = "compl";
  n.Situacao = 7;
  n.SiglaUF = "PR";
  // Negative on purpose: the sign has to survive both writing ("TipoNota=-3") and reading.
  n.TipoNota = -3;
  n.id_sis_legado = 99;
  n.DeducaoMateriais = TnfseSimNao::snNao;
  n.RpsSubstituido.Numero = "122";
  n.RpsSubstituido.Serie = "A1";
  n.RpsSubstituido.Tipo = TTipoRPS::trNFConjugada;
  auto& p = n.Prestador;
  p.IdentificacaoPrestador.TipoPessoa = TTipoPessoa::tpPJdoMunicipio;
  p.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  p.IdentificacaoPrestador.InscricaoMunicipal = "4567";
  p.IdentificacaoPrestador.cNaoNIF = TNaoNIF::tnnDispensado;
  p.RazaoSocial = "Prestadora Ltda";
  p.Endereco.Endereco = "Rua das Flores";
  p.Endereco.Numero = "10";
  p.Endereco.CodigoMunicipio = "4106902";
  // The state also matters on reading: the reader derives Prestador.cUF from this text, 41 for
  // "PR". The numeric code is not set here.
  p.Endereco.UF = "PR";
  p.Endereco.CodigoPais = 1058;
  p.Contato.Email = "a@b.com.br";
  p.crc = "CRC1";
  p.Anexo = "III";
  p.ValorReceitaBruta = 100000.5;
  p.DataInicioAtividade = EncodeDate(2020, 1, 2);
  // Key and field names cross over here. This field is written under opSimpNac, as 3, while the
  // key OptanteSN carries the next field, OptanteSimplesNacional, as 1.
  n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retCooperativa;
  n.DataOptanteSimplesNacional = EncodeDateTime(2021, 5, 6, 7, 8, 9, 0);
  n.IncentivadorCultural = TnfseSimNao::snNao;
  auto& t = n.Tomador;
  t.IdentificacaoTomador.TipoPessoa = TTipoPessoa::tpPF;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador";
  t.Endereco.EnderecoInformado = TEnderecoInformado::eiNao;
  t.Endereco.Endereco = "Av. Brasil";
  t.Endereco.PontoReferencia = "perto";
  t.Contato.TipoTelefone = "C";
  t.AtualizaTomador = TnfseSimNao::snNao;
  t.TomadorExterior = TnfseSimNao::snSim;
  auto& i = n.Intermediario;
  i.IdentificacaoIntermediario.CNPJCPF = "99888777000166";
  i.RazaoSocial = "Intermediario SA";
  i.IssRetido = TnfseIssRetido::stSubstituicao;
  // One item: a note without items writes one made of its service, which
  // reads back as an item of its own and so cannot come back unchanged.
  n.Servico.ItemServico.New()->Descricao = "servico";
}

// Fixes the smallest output: a default note with neither optional sections nor documentation asked
// for. It checks the opening, the final line break and the sections that must stay out.
TEST(IniLayout, NotaRpsVaziaComecaPelaIdentificacaoSemComentarios) {
  TIniTeste t;
  TNFSe n;
  const std::string s = t.Gerar(n);
  // rfind with position 0 can match only at the start of the text, so a result of 0 means "starts
  // with". The double kRN is the blank line that closes each written section.
  EXPECT_EQ(s.rfind("[IdentificacaoNFSe]" + kRN + "TipoXML=RPS" + kRN + kRN + "[IdentificacaoRps]" + kRN, 0), 0u)
      << s;
  for (const std::string& l : Linhas(s)) EXPECT_NE(l.rfind(";", 0), 0u) << l;
  // Protects the next check: with fewer than two characters, size() - 2 would wrap around and
  // substr would throw instead of failing the test.
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s.substr(s.size() - 2), kRN);
  // Only the sections written always: no taker, no intermediary, no
  // substitution.
  EXPECT_EQ(s.find("[Tomador]"), std::string::npos);
  EXPECT_EQ(s.find("[Intermediario]"), std::string::npos);
  EXPECT_EQ(s.find("[RpsSubstituido]"), std::string::npos);
  EXPECT_EQ(s.find("[NFSeSubstituicao]"), std::string::npos);
  EXPECT_EQ(s.find("[Emitente]"), std::string::npos);
}

// The second argument of Gerar asks for every optional section, the third for documentation lines.
// Here only the third is on, so a section without data shows its explanation but no keys.
TEST(IniLayout, DocumentacaoLinhaALinha) {
  TIniTeste t;
  TNFSe n;
  const Strs l = Linhas(t.Gerar(n, false, true));
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "[IdentificacaoNFSe]");
  EXPECT_EQ(l[1], "; RPS ou DPS = Recibo ou Declaração; NFSE = Nota Fiscal");
  EXPECT_EQ(l[2], "TipoXML=RPS");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "[IdentificacaoRps]");
  // An optional section without data: its comment, then the next header.
  size_t k = 0;
  while (k < l.size() && l[k] != "[NFSeSubstituicao]") ++k;
  ASSERT_LT(k + 5, l.size());
  EXPECT_EQ(l[k + 1], "; Seção Opcional que contem dados da NFSe Substituição.");
  EXPECT_EQ(l[k + 2], "[RpsSubstituido]");
  EXPECT_EQ(l[k + 3], "; Seção Opcional que contem dados do RPS/DPS Substituido.");
  EXPECT_EQ(l[k + 4], "[Prestador]");
  EXPECT_EQ(l[k + 5], "; 1=PF Nao Identificada; 2=PF; 3=PJ do Municipio; 4=PJ fora Municipio; 5=PJ fora Pais");
  EXPECT_EQ(l[k + 6], "TipoPessoa=1");
  // The second explanation stands right before opSimpNac.
  const Strs p = LinhasDaSecao(t.Gerar(n, false, true), "Prestador");
  // Element 0 is the section header, so a match has op of at least 1 and p[op - 1] exists. A
  // missing section gives an empty list, and the assertion after the loop stops the test.
  size_t op = 0;
  while (op < p.size() && p[op].rfind("opSimpNac=", 0) != 0) ++op;
  ASSERT_LT(op, p.size());
  EXPECT_EQ(p[op - 1], "; 1=Nao Optante; 2=OptanteMEI; 3 =Optante MEEPP");
  // The taker is documented (its comment), but without data it has no
  // person-type explanation.
  const Strs tom = LinhasDaSecao(t.Gerar(n, false, true), "Tomador");
  // No empty string at the end of the expected list: the closing blank line comes with written
  // keys, and here the next header follows the comment directly.
  EXPECT_EQ(tom, (Strs{"[Tomador]", "; Seção Opcional que contem dados do Tomador."}));
}

TEST(IniLayout, DocumentacaoDasSecoesDaNFSe) {
  TIniTeste t;
  TNFSe n;
  // Switches to the NFS-e form, which documents the cancellation section even when the note has no
  // cancellation data.
  n.tpXML = TtpXML::txmlNFSe;
  const std::string s = t.Gerar(n, false, true);
  EXPECT_EQ(LinhasDaSecao(s, "NFSeCancelamento"),
            (Strs{"[NFSeCancelamento]", "; Seção Opcional que contem dados da NFSe Cancelamento."}));
  // One filled field is enough for the taker to count as having data. Its keys are then written,
  // and the person-type explanation appears right before TipoPessoa.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "1";
  const Strs tom = LinhasDaSecao(t.Gerar(n, false, true), "Tomador");
  ASSERT_GE(tom.size(), 4u);
  EXPECT_EQ(tom[1], "; Seção Opcional que contem dados do Tomador.");
  EXPECT_EQ(tom[2], "; 1=PF Nao Identificada; 2=PF; 3=PJ do Municipio; 4=PJ fora Municipio; 5=PJ fora Pais");
  EXPECT_EQ(tom[3], "TipoPessoa=1");
}

// The last argument is a minimum width filled with zeros, never a limit. Number 1 with the three
// digits of 999 gives 001, while 1000 with width 3 keeps its four digits.
TEST(IniLayout, NomesDasSecoesNumeradas) {
  EXPECT_EQ(NomeSecaoNumerada("Itens", 1, DigitosDe(999)), "Itens001");
  EXPECT_EQ(NomeSecaoNumerada("Itens", 1000, 3), "Itens1000");
  EXPECT_EQ(NomeSecaoNumerada("Genericos", 10, 1), "Genericos10");
  EXPECT_EQ(DigitosDe(1000), 4);
}

TEST(IniLayout, GerarTodasSecoesEscreveAsOpcionaisComChavesVazias) {
  TIniTeste t;
  TNFSe n;
  // With the second argument true, optional sections are written even without data: texts come out
  // empty and enumerations as the code of their default value, such as TipoPessoa=1.
  const std::string s = t.Gerar(n, true);
  const Strs tom = LinhasDaSecao(s, "Tomador");
  ASSERT_GE(tom.size(), 3u);
  EXPECT_EQ(tom[1], "TipoPessoa=1");
  EXPECT_EQ(tom[2], "CNPJCPF=");
  // The final empty string is the blank line that closes the section. Comparing the whole list
  // also catches an extra or misplaced key. cMotivo is written with two digits, unlike Tipo.
  EXPECT_EQ(LinhasDaSecao(s, "NFSeSubstituicao"),
            (Strs{"[NFSeSubstituicao]", "chSubstda=", "cMotivo=01", "xMotivo=", ""}));
  EXPECT_EQ(LinhasDaSecao(s, "RpsSubstituido"), (Strs{"[RpsSubstituido]", "Numero=", "Serie=", "Tipo=1", ""}));
  // Unlike the taker, the intermediary has no TipoPessoa key, so CNPJCPF must follow the header at
  // once.
  EXPECT_NE(s.find("[Intermediario]" + kRN + "CNPJCPF=" + kRN), std::string::npos);
}

TEST(IniLayout, SecoesDaNotaRpsEmOrdem) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  // Preencher leaves the substitution empty, and without this value [NFSeSubstituicao] would not
  // be written and the expected order would be one section short.
  n.subst.chSubstda = "CHAVE";
  Strs cabecalhos;
  for (const std::string& l : Linhas(t.Gerar(n)))
    if (!l.empty() && l[0] == '[') cabecalhos.push_back(l);
  // Must come before the comparison: begin() + 7 on a shorter list would be undefined behaviour.
  // Sections after the seventh are not compared here.
  ASSERT_GE(cabecalhos.size(), 7u);
  EXPECT_EQ(Strs(cabecalhos.begin(), cabecalhos.begin() + 7),
            (Strs{"[IdentificacaoNFSe]", "[IdentificacaoRps]", "[NFSeSubstituicao]", "[RpsSubstituido]",
                  "[Prestador]", "[Tomador]", "[Intermediario]"}));
}

// Compares the complete section, so a key that is added, dropped, renamed or moved fails the test.
// Fields that Preencher leaves unset still get their key, as an empty text or as 0, which shows
// that this section does not skip them for lack of data.
TEST(IniLayout, IdentificacaoRpsChaveAChave) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  // Values as the layout writes them: provider texts are ordinal + 1,
  // decimals with a comma, dates dd/mm/yyyy.
  EXPECT_EQ(LinhasDaSecao(t.Gerar(n), "IdentificacaoRps"),
            (Strs{"[IdentificacaoRps]",
                  "Numero=123",
                  "Serie=A1",
                  "DataEmissaoRPS=14/03/2026 09:26:53",
                  "Competencia=01/03/2026",
                  "verAplic=App 2.0",
                  "tpEmit=1",
                  "cMotivoEmisTI=",
                  "cLocEmi=",
                  "SituacaoTrib=3",
                  "Producao=2",
                  "Status=2",
                  "OutrasInformacoes=linha um;linha dois",
                  "TipoTributacaoRps=9",
                  "TipoRecolhimento=",
                  "SeriePrestacao=",
                  "IdentificacaoRemessa=",
                  "Tipo=3",
                  "Vencimento=10/04/2026",
                  "DataPagamento=11/04/2026",
                  "dhRecebimento=12/04/2026 08:00:01",
                  "NaturezaOperacao=2",
                  "PercentualCargaTributariaMunicipal=2,5",
                  "ValorCargaTributariaMunicipal=0",
                  "PercentualCargaTributariaEstadual=0",
                  "ValorCargaTributariaEstadual=1234,56",
                  "RegRec=00",
                  "FrmRec=01",
                  "InformacoesComplementares=compl",
                  "Situacao=7",
                  "EqptoRecibo=",
                  "SiglaUF=PR",
                  "TipoNota=-3",
                  "EspecieDocumento=0",
                  "SerieTalonario=0",
                  "FormaPagamento=0",
                  "NumeroParcelas=0",
                  "id_sis_legado=99",
                  "DeducaoMateriais=2",
                  ""}));
}

// A missing date is not written the same way everywhere: Vencimento and DataPagamento fall back to
// the current date, while Competencia writes its zero value as it stands.
TEST(IniLayout, DatasNaoInformadasSaemComoHoje) {
  TIniTeste t;
  TNFSe n;
  const std::string hoje = vero::rtl::DateToStr(vero::rtl::Date());
  const Strs l = LinhasDaSecao(t.Gerar(n), "IdentificacaoRps");
  // The search compares whole lines, so the date must match to the end and a trailing time of day
  // would fail.
  EXPECT_NE(std::find(l.begin(), l.end(), "Vencimento=" + hoje), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "DataPagamento=" + hoje), l.end());
  // Competence 0 is written as the date 0.
  EXPECT_NE(std::find(l.begin(), l.end(), "Competencia=30/12/1899"), l.end());
}

// Checks the provider section twice: once complete, with its keys in order, and once for a default
// note, where four keys must be missing.
TEST(IniLayout, PrestadorChaveAChave) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  EXPECT_EQ(LinhasDaSecao(t.Gerar(n), "Prestador"),
            (Strs{"[Prestador]",
                  "TipoPessoa=3",
                  "CNPJCPF=11222333000181",
                  "InscricaoMunicipal=4567",
                  "InscricaoEstadual=",
                  "NIF=",
                  "cNaoNIF=1",
                  "CAEPF=",
                  "RazaoSocial=Prestadora Ltda",
                  "NomeFantasia=",
                  "TipoLogradouro=",
                  "CodigoMunicipio=4106902",
                  "CEP=",
                  "CodigoPais=1058",
                  "xPais=",
                  "xMunicipio=",
                  "UF=PR",
                  "Logradouro=Rua das Flores",
                  "Numero=10",
                  "Complemento=",
                  "Bairro=",
                  "DDD=",
                  "Telefone=",
                  "Email=a@b.com.br",
                  "xSite=",
                  "opSimpNac=3",
                  "OptanteSN=1",
                  "OptanteMEISimei=2",
                  "RegimeApuracaoSN=2",
                  "RegimeEspTrib=5",
                  "DataOptanteSimplesNacional=06/05/2021 07:08:09",
                  "crc=CRC1",
                  "crc_estado=",
                  "IncentivadorCultural=2",
                  "Anexo=III",
                  "ValorReceitaBruta=100000,5",
                  "DataInicioAtividade=02/01/2020",
                  ""}));
  // The conditional keys are left out when empty or zero.
  TNFSe vazia;
  const Strs l = LinhasDaSecao(t.Gerar(vazia), "Prestador");
  // Each prefix ends in "=", so it matches only that exact key and not a longer one that starts
  // the same way. Other unset keys, such as NIF, are still written empty.
  for (const char* chave : {"DataOptanteSimplesNacional=", "Anexo=", "ValorReceitaBruta=", "DataInicioAtividade="})
    for (const std::string& x : l) EXPECT_NE(x.rfind(chave, 0), 0u) << x;
}

TEST(IniLayout, IdaEVoltaDaNotaRps) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  const std::string s = t.Gerar(n);
  // Writing, reading and writing again must give the same text. That alone does not show that
  // values reached the right fields, so the note is also read separately and checked field by
  // field.
  EXPECT_EQ(t.IdaEVolta(n), s);
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.OutrasInformacoes, "linha um\r\nlinha dois");
  EXPECT_EQ(lida.IdentificacaoRps.Tipo, TTipoRPS::trCupom);
  EXPECT_EQ(lida.DataEmissaoRps, n.DataEmissaoRps);
  EXPECT_EQ(lida.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  // Preencher never sets cUF; the reader obtained 41 from the text "UF=PR".
  EXPECT_EQ(lida.Prestador.cUF, 41);
  EXPECT_EQ(lida.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retCooperativa);
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
  EXPECT_EQ(lida.Intermediario.IssRetido, TnfseIssRetido::stSubstituicao);
  EXPECT_EQ(lida.ValorCargaTributariaEstadual, 1234.56);
  EXPECT_EQ(lida.TipoNota, -3);
}

// The writer puts out these values but the reader does not take them back. That is why they are
// set here and not in Preencher, where a value lost on reading would make the round-trip
// comparisons fail.
TEST(IniLayout, OLeitorIgnoraASubstituicaoEOPaisDoIntermediario) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  n.subst.chSubstda = "CHAVE";
  n.subst.xMotivo = "motivo";
  n.Intermediario.Endereco.xPais = "Brasil";
  const std::string s = t.Gerar(n);
  // Shows first that the values really are in the text. Otherwise the empty fields below could
  // simply mean that nothing was written.
  EXPECT_NE(s.find("chSubstda=CHAVE"), std::string::npos);
  EXPECT_NE(s.find("xPais=Brasil"), std::string::npos);
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.subst.chSubstda, "");
  EXPECT_EQ(lida.subst.xMotivo, "");
  EXPECT_EQ(lida.Intermediario.Endereco.xPais, "");
  EXPECT_EQ(lida.Intermediario.RazaoSocial, "Intermediario SA");
}

// Round trip with every optional section forced out. Sections that hold only defaults are read
// too, and must give back the same text when the note is written again with the same setting.
TEST(IniLayout, IdaEVoltaDaNotaComTudoGerado) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  n.tpXML = TtpXML::txmlRPS;
  TNFSe lida;
  const std::string s = t.Gerar(n, true);
  t.Ler(s, lida);
  EXPECT_EQ(t.Gerar(lida, true), s);
}

TEST(IniLayout, LeituraNasChavesDoLeitor) {
  TIniTeste t;
  TNFSe n;
  // Several keys have an alternative name, and both are given here with different values to show
  // which one wins: CNPJ (123) over CNPJCPF (456), and Regime (3) over RegimeEspTrib (9). In the
  // taker section, Tipo is accepted for the person type.
  t.Ler("[Prestador]\r\nCNPJ=123\r\nCNPJCPF=456\r\nRegime=3\r\nRegimeEspTrib=9\r\nUF=RJ\r\n\r\n[Tomador]\r\nTipo=2\r\nCNPJCPF=9\r\n", n);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "123");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retEstimativa);
  EXPECT_EQ(n.Prestador.cUF, 33);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPF);
  // Defaults of missing keys.
  EXPECT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEI);                 // "2"
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);           // provider "1"
  EXPECT_EQ(n.IncentivadorCultural, TnfseSimNao::snSim);             // provider "1"
  EXPECT_EQ(n.Tomador.AtualizaTomador, TnfseSimNao::snSim);          // provider "1"
  EXPECT_EQ(n.Tomador.TomadorExterior, TnfseSimNao::snNao);          // provider "2"
  EXPECT_EQ(n.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisMunicipalpeloSN) << "kept: read only when non-empty";
}

// Separates three cases of the provider's state: no UF key gives code 35, an empty UF gives code
// 0, and a text that is no state raises an error.
TEST(IniLayout, UFDoPrestador) {
  TIniTeste t;
  {
    TNFSe n;
    t.Ler("[Prestador]\r\nRazaoSocial=X\r\n", n);
    EXPECT_EQ(n.Prestador.cUF, 35) << "no key UF: the State of SP";
    // The default reaches only the numeric code; the address text stays empty and does not become
    // "SP".
    EXPECT_EQ(n.Prestador.Endereco.UF, "");
  }
  {
    // A note without State writes an empty UF, and that text reads back as
    // no State; a text that is no State still fails.
    TNFSe n;
    const std::string s = t.Gerar(n);
    EXPECT_NE(s.find("UF=" + kRN), std::string::npos);
    TNFSe lida;
    // Starts from a value other than 0, so that the 0 expected below proves the reader stored it
    // and did not merely leave the field alone.
    lida.Prestador.cUF = 35;
    EXPECT_EQ(ErroDe([&] { LerIniNFSe(s, lida, t.Provedor); }), "(sem erro)");
    EXPECT_EQ(lida.Prestador.cUF, 0);
    EXPECT_EQ(lida.Prestador.Endereco.UF, "");
    // A text that matches no state ends up in an integer conversion, which explains why the error
    // speaks of an invalid integer and not of a state.
    EXPECT_EQ(ErroDe([&] { LerIniNFSe("[Prestador]\r\nUF=XX\r\n", lida, t.Provedor); }),
              "\"XX\" is an invalid integer");
  }
}

// Defaults depend on the section, not on the single key. Without [IdentificacaoRps] the note keeps
// what it had; once the section is present, its missing keys overwrite those fields with defaults.
TEST(IniLayout, LeituraSemIdentificacaoRpsMantemOsCampos) {
  TIniTeste t;
  TNFSe n;
  n.verAplic = "meu";
  n.IdentificacaoRps.Numero = "5";
  n.IdentificacaoRps.Tipo = TTipoRPS::trCupom;
  t.Ler("[Prestador]\r\nUF=SP\r\n", n);
  EXPECT_EQ(n.verAplic, "meu");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "5");
  EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trCupom);
  // With the section, missing keys take the reader's defaults.
  t.Ler("[IdentificacaoRps]\r\nSerie=B\r\n", n);
  EXPECT_EQ(n.verAplic, "VozuNFSeX-1.00");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "0");
  EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trRPS);  // provider "1"
  EXPECT_EQ(n.SituacaoTrib, TSituacaoTrib::tsTributadaNoPrestador);  // "tp" is no fake code
}

TEST(IniLayout, DataEmissaoRpsCaiNaDataEmissao) {
  TIniTeste t;
  TNFSe n;
  // There is no DataEmissaoRPS here, so DataEmissao fills both dates. An empty date is read as 0,
  // and the decimal comma in 3,5 is accepted.
  t.Ler("[IdentificacaoRps]\r\nDataEmissao=05/06/2026\r\nDataFatoGerador=\r\nValorCargaTributaria=3,5\r\n", n);
  EXPECT_EQ(n.DataEmissao, EncodeDate(2026, 6, 5));
  EXPECT_EQ(n.DataEmissaoRps, EncodeDate(2026, 6, 5));
  EXPECT_EQ(n.DataFatoGerador, 0);
  EXPECT_EQ(n.ValorCargaTributaria, 3.5);
  TNFSe m;
  // When both dates are given, the RPS date takes its own key and not the fallback. The lower-case
  // spelling also shows that key names are matched without regard to case.
  t.Ler("[IdentificacaoRps]\r\ndataemissaorps=07/06/2026 10:11:12\r\nDataEmissao=05/06/2026\r\n", m);
  EXPECT_EQ(m.DataEmissaoRps, EncodeDateTime(2026, 6, 7, 10, 11, 12, 0));
}

TEST(IniLayout, TipoTributacaoRpsSoQuandoPresenteENaoFIM) {
  TIniTeste t;
  TNFSe n;
  // A value set beforehand makes it visible whether the reader touched the field. The three reads
  // share the note, so each one starts from what the previous one left.
  n.TipoTributacaoRPS = TTipoTributacaoRPS::ttRetidonoMun;
  // Numero is there so that the section counts as present. Only the key is missing, and unlike
  // others in this section it has no default that would overwrite the field.
  t.Ler("[IdentificacaoRps]\r\nNumero=1\r\n", n);
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttRetidonoMun);
  t.Ler("[IdentificacaoRps]\r\nTipoTributacaoRPS=FIM\r\n", n);
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttRetidonoMun);
  t.Ler("[IdentificacaoRps]\r\nTipoTributacaoRps=3\r\n", n);
  EXPECT_EQ(n.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMunIsento);
}

TEST(IniLayout, MarcadorDoProvedor) {
  TIniTeste t;
  // Writer and reader both take the marker from the provider, so a text must be read with the same
  // marker it was written with. Each CR LF becomes one "|", giving a|b|c.
  t.Provedor.Geral.QuebradeLinha = "|";
  TNFSe n;
  n.Prestador.Endereco.UF = "SP";
  n.OutrasInformacoes = "a\r\nb\r\nc";
  const std::string s = t.Gerar(n);
  EXPECT_NE(s.find("OutrasInformacoes=a|b|c" + kRN), std::string::npos);
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.OutrasInformacoes, "a\r\nb\r\nc");
  TNFSeIniWriter w(n, t.Provedor);
  EXPECT_EQ(w.TrocarQuebraDeLinha("x\r\ny"), "x|y");
}

TEST(IniLayout, FormaDaNFSe) {
  TIniTeste t;
  TNFSe n;
  // This type also takes the NFS-e form and is written as TipoXML=NFSE, so the text does not tell
  // it apart from txmlNFSe.
  n.tpXML = TtpXML::txmlEspelho;
  n.Numero = "2026000000123";
  n.NumeroLote = "77";
  n.SituacaoNfse = TStatusNFSe::snCancelado;
  n.infNFSe.Id = "NFS123";
  n.infNFSe.dhProc = EncodeDateTime(2026, 1, 2, 0, 0, 0, 0);
  n.ValorCredito = 0.1;
  n.Assinatura = " \t ";
  // Two different base values end up in the same [ValoresNFSe] section: this one as
  // BaseCalculo=1000 and the one under infNFSe.valores as vBC=900. Distinct numbers reveal a
  // mix-up.
  n.ValoresNfse.BaseCalculo = 1000;
  n.ValoresNfse.Aliquota = 2.0;
  n.infNFSe.valores.BaseCalculo = 900;
  n.OutrasInformacoes = "x\r\ny";
  n.OrgaoGerador.UF = "PR";
  n.Prestador.Endereco.UF = "SP";
  const std::string s = t.Gerar(n);
  const Strs id = LinhasDaSecao(s, "IdentificacaoNFSe");
  ASSERT_GE(id.size(), 4u);
  EXPECT_EQ(id[1], "TipoXML=NFSE");
  EXPECT_EQ(id[2], "Numero=2026000000123");
  EXPECT_EQ(id[3], "NumeroLote=77");
  EXPECT_EQ(id[4], "StatusNFSe=2");
  EXPECT_EQ(id[5], "Id=NFS123") << "CodigoVerificacao is left out when empty";
  EXPECT_NE(std::find(id.begin(), id.end(), "dhProc=02/01/2026"), id.end()) << "midnight: no time";
  EXPECT_NE(std::find(id.begin(), id.end(), "ValorCredito=0,1"), id.end());
  for (const std::string& l : id) {
    EXPECT_NE(l.rfind("Assinatura=", 0), 0u) << "blanks and control characters only";
    EXPECT_NE(l.rfind("NfseSubstituida=", 0), 0u);
  }
  // The NFS-e form's section order.
  Strs cab;
  for (const std::string& l : Linhas(s))
    if (!l.empty() && l[0] == '[') cab.push_back(l);
  ASSERT_GE(cab.size(), 5u);
  EXPECT_EQ(Strs(cab.begin(), cab.begin() + 5),
            (Strs{"[IdentificacaoNFSe]", "[Emitente]", "[ValoresNFSe]", "[IdentificacaoRps]", "[Prestador]"}));
  const Strs v = LinhasDaSecao(s, "ValoresNFSe");
  EXPECT_NE(std::find(v.begin(), v.end(), "BaseCalculo=1000"), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), "vBC=900"), v.end());
  // The text of the other information goes unchanged into xOutInf.
  EXPECT_NE(s.find("xOutInf=x\r\ny"), std::string::npos);

  // Read by the same routine (the form is no reason to ignore the text).
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.Numero, "2026000000123");
  EXPECT_EQ(lida.SituacaoNfse, TStatusNFSe::snCancelado);
  // The Id key is written from infNFSe.Id but read into InfID.ID, so the field it came from stays
  // empty after reading.
  EXPECT_EQ(lida.InfID.ID, "NFS123");
  EXPECT_EQ(lida.infNFSe.Id, "");
  EXPECT_EQ(lida.ValoresNfse.BaseCalculo, 1000);
  EXPECT_EQ(lida.ValoresNfse.Aliquota, 2.0);
  EXPECT_EQ(lida.TipoEmissao, TTipoEmissao::teNormalNFSe);
  // cNFSe does not come from a key in this text. Only its range is checked: not negative and at
  // most eight digits.
  EXPECT_GE(lida.cNFSe, 0);
  EXPECT_LE(lida.cNFSe, 99999999);
}

TEST(IniLayout, CodigoNumericoDifereDoNumero) {
  TIniTeste t;
  // Repeats the read on a fresh note each time, so a code that varies between reads gets 50
  // chances to hit the note number or leave the range. The number has eight digits itself, so it
  // lies among the values a code could take.
  for (int i = 0; i < 50; ++i) {
    TNFSe n;
    t.Ler("[IdentificacaoNFSe]\r\nTipoXML=NFSE\r\nNumero=12345678\r\n[Prestador]\r\nUF=SP\r\n", n);
    EXPECT_NE(n.cNFSe, 12345678);
    EXPECT_LE(n.cNFSe, 99999999);
  }
}

TEST(IniLayout, CancelamentoDaNFSe) {
  TIniTeste t;
  TNFSe n;
  n.tpXML = TtpXML::txmlNFSe;
  n.Prestador.Endereco.UF = "SP";
  n.MotivoCancelamento = "   ";
  EXPECT_EQ(LinhasDaSecao(t.Gerar(n), "NFSeCancelamento"), Strs{}) << "blanks only: not written";
  n.MotivoCancelamento = "erro";
  n.NfseCancelamento.Pedido.IdentificacaoNfse.NumeroNFSe = "55";
  n.NfseCancelamento.Pedido.CodCancel = "2";
  // False is the telling value: the reader's default is true, so reading false back proves that
  // "Sucesso=0" was really used.
  n.NfseCancelamento.Sucesso = false;
  n.NfseCancelamento.DataHora = EncodeDateTime(2026, 2, 3, 4, 5, 6, 0);
  const std::string s = t.Gerar(n);
  EXPECT_EQ(LinhasDaSecao(s, "NFSeCancelamento"),
            (Strs{"[NFSeCancelamento]", "MotivoCancelamento=erro", "JustificativaCancelamento=", "CodigoCancelamento=",
                  "NumeroNFSe=55", "CNPJ=", "InscricaoMunicipal=", "CodigoMunicipio=", "CodCancel=2", "Sucesso=0",
                  "DataHora=03/02/2026 04:05:06", ""}));
  TNFSe lida;
  t.Ler(s, lida);
  EXPECT_EQ(lida.NfseCancelamento.DataHora, n.NfseCancelamento.DataHora);
  EXPECT_FALSE(lida.NfseCancelamento.Sucesso);
  TNFSe outra;
  // Malformed values are tolerated in this section: an unreadable date becomes 0 and an empty
  // Sucesso becomes true. A malformed decimal elsewhere raises an error instead.
  t.Ler("[NFSeCancelamento]\r\nDataHora=nada\r\nSucesso=\r\n[Prestador]\r\nUF=SP\r\n", outra);
  EXPECT_TRUE(outra.NfseCancelamento.Sucesso) << "empty: the default true";
  EXPECT_EQ(outra.NfseCancelamento.DataHora, 0) << "regional date-time: unreadable gives 0";
}

TEST(IniLayout, ComentariosELinhasVaziasNaoAtrapalhamALeitura) {
  TIniTeste t;
  TNFSe n;
  n.verAplic = "meu";
  // The first section holds only a comment, so it counts as missing and verAplic is not replaced
  // by its default. In the second one, comments and blank lines between keys must not end the
  // section, or UF would be lost.
  t.Ler("[IdentificacaoRps]\r\n; so um comentario\r\n\r\n[Prestador]\r\n; antes\r\n\r\nRazaoSocial=R\r\n; depois\r\nUF=MG\r\n",
        n);
  EXPECT_EQ(n.verAplic, "meu") << "a section of comments only is absent";
  EXPECT_EQ(n.Prestador.RazaoSocial, "R");
  EXPECT_EQ(n.Prestador.cUF, 31);
}

TEST(IniLayout, TextoInvalidoEArquivoAusente) {
  TIniTeste t;
  TNFSe n;
  // The reader's first argument can be INI text or a file name. Neither an empty text nor XML is
  // accepted as INI, and both get the same message, while a path that does not exist gets one of
  // its own.
  for (const char* texto : {"", "<a>x</a>"})
    EXPECT_EQ(ErroDe([&] { LerIniNFSe(texto, n, t.Provedor); }), "String INI informada não é válida.");
  const std::string arq = testing::TempDir() + "/nao_existe_nfse.ini";
  EXPECT_EQ(ErroDe([&] { LerIniNFSe(arq, n, t.Provedor); }), "Arquivo: " + arq + " não encontrado.");
}

TEST(IniLayout, LeDeArquivo) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  // The process id keeps test processes that run at the same time and share a temporary directory
  // from overwriting each other's file.
  const std::string arq = testing::TempDir() + "/nota_nfse_ini_" + std::to_string(::getpid()) + ".ini";
  // Binary mode keeps the CR LF pairs as they are on platforms that translate line ends. The
  // stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before it is read.
  std::ofstream(arq, std::ios::binary) << t.Gerar(n);
  TNFSe lida;
  t.Ler(arq, lida);
  std::filesystem::remove(arq);
  EXPECT_EQ(t.Gerar(lida), t.Gerar(n));
}

TEST(IniLayout, DecimalQueNaoENumero) {
  TIniTeste t;
  TNFSe n;
  EXPECT_EQ(ErroDe([&] { LerIniNFSe("[IdentificacaoNFSe]\r\nValorCredito=abc\r\n", n, t.Provedor); }),
            "\"abc\" is an invalid float");
  TNFSe m;
  // With both signs present, the dot groups thousands and the comma marks the decimals: 1.234,5 is
  // 1234.5. A dot alone, as in 12.5 below, is the decimal point.
  t.Ler("[IdentificacaoNFSe]\r\nValorCredito=1.234,5\r\n[Prestador]\r\nUF=SP\r\n", m);
  EXPECT_EQ(m.ValorCredito, 1234.5);
  t.Ler("[IdentificacaoNFSe]\r\nValorCredito=12.5\r\n[Prestador]\r\nUF=SP\r\n", m);
  EXPECT_EQ(m.ValorCredito, 12.5);
}

TEST(IniLayout, ParserNpmLeAsMesmasSecoesEChaves) {
  TIniTeste t;
  TNFSe n;
  Preencher(n);
  ConfereComNpm(t.Gerar(n));
  ConfereComNpm(t.Gerar(n, true, true));
  n.tpXML = TtpXML::txmlNFSe;
  // Replaces the two-line text from Preencher. The NFS-e form copies this text unchanged into
  // xOutInf, so a break in it would leave "linha dois" as a line without a key.
  n.OutrasInformacoes = "uma linha";
  ConfereComNpm(t.Gerar(n, true, true));
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// A provider whose person-type texts are not all known to it.
struct TProvedorExigente : TProvedorFalso {
  // Throws for "9" before the base class sees it, and leaves every other text to the normal
  // conversion. Ok is not touched on the throwing path, so the caller learns of the failure only
  // through the exception.
  TTipoPessoa StrToTipoPessoa(bool& Ok, const std::string& s) override {
    if (s == "9") throw vero::rtl::Exception("Tipo de pessoa desconhecido: " + s);
    return TProvedorFalso::StrToTipoPessoa(Ok, s);
  }
};

// Reading is not all or nothing. The converter's exception leaves LerIniNFSe with its message
// unchanged, and what was stored before it stays in the note: the RPS number and the provider's
// name are there, the taker's CNPJCPF is not.
TEST(IniLayout, ErroDoConversorDoProvedorPassaEAnotaFicaComOQueFoiLido) {
  TProvedorExigente p;
  TNFSe n;
  const std::string texto =
      "[IdentificacaoRps]\r\nNumero=42\r\n[Prestador]\r\nRazaoSocial=Antes\r\n[Tomador]\r\nTipo=9\r\nCNPJCPF=1\r\n";
  EXPECT_EQ(ErroDe([&] { LerIniNFSe(texto, n, p); }), "Tipo de pessoa desconhecido: 9");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(n.Prestador.RazaoSocial, "Antes");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "") << "the section stops at the failing key";
}

TEST(IniLayout, ProvedorSemMarcadorUsaPontoEVirgula) {
  TProvedorFalso p;  // QuebradeLinha left empty
  TNFSe n;
  n.OutrasInformacoes = "a\r\nb";
  n.Prestador.Endereco.UF = "SP";
  // Calls the free functions directly, so the provider reaches them with its marker still empty.
  // Writer and reader must fall back to the same ";", or the text would not come back as two
  // lines.
  const std::string s = GerarIniNFSe(n, p, false, false);
  EXPECT_NE(s.find("OutrasInformacoes=a;b\r\n"), std::string::npos);
  TNFSe lida;
  LerIniNFSe(s, lida, p);
  EXPECT_EQ(lida.OutrasInformacoes, "a\r\nb");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
