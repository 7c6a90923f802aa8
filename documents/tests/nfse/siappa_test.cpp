// The Siappa layout: the request element by element with the issuer's
// credentials, its rules (taker kind, place of retention and rate, empty
// summary, environment) as tables, the INI form written; the returned note
// read from a fixture, the RPS branch that reads nothing, bad input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "documents/tests/nfse/SemDeclaracao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using VozuDFeConversao::TVozuTipoAmbiente;

// What one run of the writer leaves behind, copied out as plain strings because the writer that
// owns the document and the alerts dies when Escrever returns.
struct TEscrito {
  // The request without its XML declaration, so expected texts can start at the root element.
  std::string Xml;
  // The writer's alerts as one text; empty when nothing was reported. Tests search it for an
  // element name or a message.
  std::string Alertas;
};

// Runs the writer registered under "TNFSeW_Siappa" over the caller's note and hands back the text
// and the alerts. The note is not const because generating also writes into it: InfID.ID receives
// the RPS number.
TEscrito Escrever(TProvedorABRASF& prov, TNFSe& n) {
  auto w = CriarEscritorProprio(prov, "TNFSeW_Siappa");
  EXPECT_NE(w, nullptr);
  // EXPECT_NE records the failure but goes on, and an ASSERT cannot be used in a function that
  // returns a value. This return keeps the null from being dereferenced; the caller then compares
  // empty strings.
  if (w == nullptr) return {};
  // A plain pointer, not a copy: the note has to outlive the writer, which it does since the
  // writer is local here.
  w->NFSe = &n;
  w->WSUser = "1234";
  w->WSSenha = "segredo";
  w->WSChaveAutoriz = "tok123";
  // Set to a value that no expected request contains, so a writer that sent this key would break
  // the whole-text comparison.
  w->WSChaveAcesso = "nao-usada";
  // Generation must come before the document and the alerts are read. A failure is recorded
  // without stopping, so the partial result still reaches the caller's own checks.
  EXPECT_TRUE(w->GerarXml());
  return {SemDeclaracao(w->Document().SaveToXml()), Alertas(*w)};
}

// The base note on which the table tests change a few fields. It describes a taker with a CPF, a
// service in the issuer's own city and no deductions. The taker's municipality code stays unset,
// which does not matter while the service carries a full code.
void Nota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "0042";
  // Given with punctuation on purpose: the request must carry the 14 digits alone, 11222333000181.
  // The taker's CPF below is treated the same way.
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  n.Prestador.Endereco.CodigoMunicipio = "1501402";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "123.456.789-09";
  t.RazaoSocial = "Fulano de Tal";
  t.Endereco.TipoLogradouro = "R";
  t.Endereco.Endereco = "das Flores";
  t.Endereco.Numero = "10";
  t.Endereco.Complemento = "Casa 2";
  t.Endereco.Bairro = "Centro";
  t.Endereco.xMunicipio = "Belem";
  t.Endereco.UF = "PA";
  t.Endereco.CEP = "66000000";
  t.Contato.Email = "fulano@exemplo.com";
  n.Servico.ItemListaServico = "0107";
  // Equal to the issuer's municipality above, which makes the place of retention "S".
  n.Servico.CodigoMunicipio = "1501402";
  n.OutrasInformacoes = "Resumo";
  // The ";" stands for a line break and is replaced by the provider's QuebradeLinha when the
  // detailed description is written.
  n.Servico.Discriminacao = "Linha um;Linha dois";
  n.Servico.Valores.ValorServicos = 1500;
  // A rate is present but does not reach the base request, since it is written just for retention
  // "N".
  n.Servico.Valores.Aliquota = 5;
}

// Compares the entire text, so the order of the elements and the absence of optional ones are
// checked too: no deductions and no rate appear here, although the note has a rate of 5.
TEST(SiappaEscritor, RequisicaoElementoAElemento) {
  TProvedorABRASF prov;
  // With "|" as the break, "Linha um;Linha dois" becomes "Linha um|Linha dois".
  prov.Geral.QuebradeLinha = "|";
  TNFSe n;
  Nota(n);
  const TEscrito e = Escrever(prov, n);
  EXPECT_EQ(e.Xml,
            "<Sdt_ws_001_in_gera_nfse_token>"
            "<ws_001_in_prest_insc_seq>1234</ws_001_in_prest_insc_seq>"
            "<ws_001_in_prest_cnpj>11222333000181</ws_001_in_prest_cnpj>"
            "<ws_001_in_prest_ws_senha>segredo</ws_001_in_prest_ws_senha>"
            "<ws_001_in_prest_ws_token>tok123</ws_001_in_prest_ws_token>"
            "<ws_001_in_tom_nat>F</ws_001_in_tom_nat>"
            "<ws_001_in_tom_cpf_cnpj>12345678909</ws_001_in_tom_cpf_cnpj>"
            "<ws_001_in_tom_nome_rso>Fulano de Tal</ws_001_in_tom_nome_rso>"
            "<ws_001_in_tom_end_log_tip>R</ws_001_in_tom_end_log_tip>"
            "<ws_001_in_tom_end_log_des>das Flores</ws_001_in_tom_end_log_des>"
            "<ws_001_in_tom_end_nro>10</ws_001_in_tom_end_nro>"
            "<ws_001_in_tom_end_compl>Casa 2</ws_001_in_tom_end_compl>"
            "<ws_001_in_tom_end_bairro>Centro</ws_001_in_tom_end_bairro>"
            "<ws_001_in_tom_end_cidade>Belem</ws_001_in_tom_end_cidade>"
            "<ws_001_in_tom_end_uf>PA</ws_001_in_tom_end_uf>"
            "<ws_001_in_tom_end_cep>66000000</ws_001_in_tom_end_cep>"
            "<ws_001_in_tom_e_mail>fulano@exemplo.com</ws_001_in_tom_e_mail>"
            "<ws_001_in_nfse_cod_atividade>0107</ws_001_in_nfse_cod_atividade>"
            "<ws_001_in_nfse_desc_resumida>Resumo</ws_001_in_nfse_desc_resumida>"
            "<ws_001_in_nfse_desc_detalhada>Linha um|Linha dois</ws_001_in_nfse_desc_detalhada>"
            "<ws_001_in_nfse_valor_bruto>1500.00</ws_001_in_nfse_valor_bruto>"
            "<ws_001_in_nfse_local_retencao>S</ws_001_in_nfse_local_retencao>"
            "<ws_001_in_nfse_opcao_envio_e_mail>S</ws_001_in_nfse_opcao_envio_e_mail>"
            "<ws_001_in_opcao_execucao>D</ws_001_in_opcao_execucao>"
            "</Sdt_ws_001_in_gera_nfse_token>\n");
  EXPECT_EQ(e.Alertas, "");
  // The writer's side effect on the note: its id becomes the RPS number, leading zeros kept.
  EXPECT_EQ(n.InfID.ID, "0042");
}

// The taker's kind follows the number of digits left after punctuation is removed: up to 11 gives
// "F", more gives "J". The 12-digit row shows that "J" does not need a full CNPJ, and the 10-digit
// and empty rows show that "F" is still written while an alert is raised.
TEST(SiappaEscritor, NaturezaEDocumentoDoTomador) {
  const struct {
    const char* documento;
    const char* natureza;
    const char* digitos;
    // Whether an alert naming the document element is expected. The 12-digit row expects none, so
    // a wrong length above 11 passes unreported here.
    bool alerta;
  } casos[] = {
      {"123.456.789-09", "F", "12345678909", false},
      {"11.222.333/0001-81", "J", "11222333000181", false},
      {"123456789012", "J", "123456789012", false},
      {"1234567890", "F", "1234567890", true},
      {"", "F", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    // Provider and note are new for each row, so no alert or field carries over from the row
    // before.
    TProvedorABRASF prov;
    TNFSe n;
    Nota(n);
    // Must follow Nota, which would otherwise put the default CPF back.
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.documento;
    const TEscrito e = Escrever(prov, n);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_tom_nat"), c.natureza);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_tom_cpf_cnpj"), c.digitos);
    EXPECT_EQ(e.Alertas.find("ws_001_in_tom_cpf_cnpj") != std::string::npos, c.alerta) << e.Alertas;
  }
}

// Retention is "S" when the deciding municipality equals the issuer's, and "N" when it differs.
// The service's code decides if it has seven digits; otherwise the taker's does. So "150140" (six
// digits) falls back to the taker's 1501402, which matches and gives "S", while "15014020" (eight)
// falls back to 3550308 and gives "N". With all three empty the comparison is between equal empty
// strings, hence "S".
TEST(SiappaEscritor, LocalDeRetencaoEAliquota) {
  const struct {
    const char* servico;
    const char* tomador;
    const char* prestador;
    // The rate reaches the request for "N" with a value above zero, written with two decimals: 2.5
    // becomes "2.50".
    double aliquota;
    const char* local;
    // The text "(nenhum)" is what RegistroValor answers for an element that is not there, as
    // distinct from an empty one, which gives "".
    const char* taxa;
  } casos[] = {
      {"1501402", "3550308", "1501402", 5, "S", "(nenhum)"},
      {"3550308", "1501402", "1501402", 5, "N", "5.00"},
      {"3550308", "1501402", "1501402", 2.5, "N", "2.50"},
      // Not a full code: the taker's municipality decides.
      {"", "1501402", "1501402", 5, "S", "(nenhum)"},
      {"", "3550308", "1501402", 5, "N", "5.00"},
      {"150140", "1501402", "1501402", 5, "S", "(nenhum)"},
      {"15014020", "3550308", "1501402", 5, "N", "5.00"},
      {"", "", "", 5, "S", "(nenhum)"},
      // Withheld elsewhere with no rate: nothing to write.
      {"3550308", "", "1501402", 0, "N", "(nenhum)"},
  };
  for (const auto& c : casos) {
    // The trace holds the three codes but not the rate, so the second and third rows print the
    // same label; the 5.00 or 2.50 in the failure tells them apart.
    SCOPED_TRACE(std::string(c.servico) + "/" + c.tomador + "/" + c.prestador);
    TProvedorABRASF prov;
    TNFSe n;
    Nota(n);
    n.Servico.CodigoMunicipio = c.servico;
    n.Tomador.Endereco.CodigoMunicipio = c.tomador;
    n.Prestador.Endereco.CodigoMunicipio = c.prestador;
    n.Servico.Valores.Aliquota = c.aliquota;
    const TEscrito e = Escrever(prov, n);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_local_retencao"), c.local);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_aliquota_aplicada"), c.taxa);
  }
}

// Two rows, one with the optional data empty and one with it filled, each exercising several
// independent rules. Zero is treated differently by field: the gross value is still written as
// "0.00", while zero deductions leave their element out.
TEST(SiappaEscritor, ResumoValoresEmailEAmbiente) {
  const struct {
    const char* caso;
    const char* outras;
    double servicos;
    double deducoes;
    // Drives two elements: the address itself, left out when empty, and the flag that asks for the
    // mail, "S" or "N".
    const char* email;
    TVozuTipoAmbiente ambiente;
    // An empty OutrasInformacoes is replaced by a fixed sentence pointing to the detailed
    // description, so the summary element does not go out blank.
    const char* resumo;
    const char* bruto;
    const char* deducao;
    const char* envio;
    const char* execucao;
  } casos[] = {
      {"vazio", "", 0, 0, "", TVozuTipoAmbiente::taHomologacao, "VIDE DESCRICAO DETALHADA", "0.00", "(nenhum)", "N",
       "T"},
      {"cheio", "Resumo", 1234.5, 12.5, "a@b.c", TVozuTipoAmbiente::taProducao, "Resumo", "1234.50", "12.50", "S", "D"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorABRASF prov;
    // Test environment writes "T" and production "D". The tests that leave Ambiente alone expect
    // "D", so they rest on the provider's default.
    prov.Geral.Ambiente = c.ambiente;
    TNFSe n;
    Nota(n);
    n.OutrasInformacoes = c.outras;
    n.Servico.Valores.ValorServicos = c.servicos;
    n.Servico.Valores.ValorDeducoes = c.deducoes;
    n.Tomador.Contato.Email = c.email;
    const TEscrito e = Escrever(prov, n);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_desc_resumida"), c.resumo);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_valor_bruto"), c.bruto);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_valor_deducoes"), c.deducao);
    // The first character being zero means an empty C string, the case where the element must be
    // missing.
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_tom_e_mail"), *c.email == 0 ? "(nenhum)" : c.email);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_nfse_opcao_envio_e_mail"), c.envio);
    EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_opcao_execucao"), c.execucao);
  }
}

// Three faults in one note, each with its own message: a 13-digit CNPJ is too short, a cleared
// name has no value, and a three-letter state is too long. Alerts do not stop generation: Escrever
// still expects GerarXml to return true.
TEST(SiappaEscritor, AlertasDeTamanhoEVazio) {
  TProvedorABRASF prov;
  TNFSe n;
  Nota(n);
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "1122233300018";
  n.Tomador.RazaoSocial.clear();
  n.Tomador.Endereco.UF = "PAR";
  const TEscrito e = Escrever(prov, n);
  // Each fragment is searched inside the joined alerts, so other alerts and their order do not
  // affect the test.
  for (const char* trecho : {"ID:#1/ws_001_in_prest_cnpj() - Tamanho menor que o mínimo permitido",
                             "ID:#1/ws_001_in_tom_nome_rso() - Nenhum valor informado",
                             "ID:#1/ws_001_in_tom_end_uf() - Tamanho maior que o máximo permitido"})
    EXPECT_NE(e.Alertas.find(trecho), std::string::npos) << trecho << "\n" << e.Alertas;
  // Written all the same.
  EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_prest_cnpj"), "1122233300018");
  // The empty string, not "(nenhum)": a missing name keeps its element, empty.
  EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_tom_nome_rso"), "");
  // The value is reported but not cut to two letters.
  EXPECT_EQ(RegistroValor(e.Xml, "ws_001_in_tom_end_uf"), "PAR");
}

// The note's INI form through the reader base, then the writer.
TEST(SiappaEscritor, RequisicaoDaFormaIni) {
  TProvedorABRASF prov;
  // The break applies to the detailed description alone. The summary below keeps its ";" in "Obra
  // no centro;entrega parcial".
  prov.Geral.QuebradeLinha = "|";
  auto r = CriarLeitorProprio(prov, "TNFSeR_Siappa");
  TNFSe n;
  // The reader fills this note in place, and the writer then takes it from there under the same
  // provider.
  r->NFSe = &n;
  r->SetArquivo(RegistroFixtura("giap-siappa-rps.ini"));
  ASSERT_TRUE(r->LerIni());
  // Contorno flattens the XML into "path=value" lines, so a mismatch points to one element instead
  // of a long text.
  const std::vector<std::string> c = Contorno(Escrever(prov, n).Xml);
  const std::string raiz = "Sdt_ws_001_in_gera_nfse_token";
  // This note takes the other branch from the base one: the service lies outside the issuer's
  // city, so retention is "N" and the rate 2.50 appears, and its deductions of 50.00 are written.
  const std::vector<std::string> esperado = {
      raiz + "=",
      raiz + "/ws_001_in_prest_insc_seq=1234",
      raiz + "/ws_001_in_prest_cnpj=11222333000181",
      raiz + "/ws_001_in_prest_ws_senha=segredo",
      raiz + "/ws_001_in_prest_ws_token=tok123",
      raiz + "/ws_001_in_tom_nat=F",
      raiz + "/ws_001_in_tom_cpf_cnpj=12345678909",
      raiz + "/ws_001_in_tom_nome_rso=Fulano de Tal",
      raiz + "/ws_001_in_tom_end_log_tip=R",
      raiz + "/ws_001_in_tom_end_log_des=Rua Jose Paulino",
      raiz + "/ws_001_in_tom_end_nro=45",
      raiz + "/ws_001_in_tom_end_compl=sala 2",
      raiz + "/ws_001_in_tom_end_bairro=Centro",
      raiz + "/ws_001_in_tom_end_cidade=Campinas",
      raiz + "/ws_001_in_tom_end_uf=SP",
      raiz + "/ws_001_in_tom_end_cep=13010000",
      raiz + "/ws_001_in_tom_e_mail=fulano@exemplo.com.br",
      raiz + "/ws_001_in_nfse_cod_atividade=07.02",
      raiz + "/ws_001_in_nfse_desc_resumida=Obra no centro;entrega parcial",
      raiz + "/ws_001_in_nfse_desc_detalhada=Reforma|pintura",
      raiz + "/ws_001_in_nfse_valor_bruto=1100.00",
      raiz + "/ws_001_in_nfse_valor_deducoes=50.00",
      raiz + "/ws_001_in_nfse_local_retencao=N",
      raiz + "/ws_001_in_nfse_aliquota_aplicada=2.50",
      raiz + "/ws_001_in_nfse_opcao_envio_e_mail=S",
      raiz + "/ws_001_in_opcao_execucao=D",
  };
  EXPECT_EQ(c, esperado);
}

// Reads XML text, not a file name, into the caller's note and passes on LerXml's answer unchecked,
// because one test expects false. Fields already set in the note are the caller's way to see what
// the reader leaves alone.
bool Ler(TProvedorABRASF& prov, TNFSe& n, const std::string& texto) {
  auto r = CriarLeitorProprio(prov, "TNFSeR_Siappa");
  EXPECT_NE(r, nullptr);
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->SetArquivo(texto);
  return r->LerXml();
}

TEST(SiappaLeitor, NotaDaFixtura) {
  TProvedorABRASF prov;
  TNFSe n;
  // This value and the discount below are set beforehand and must survive the reading, as the
  // email check shows.
  n.Tomador.Contato.Email = "fica@exemplo.com";
  n.Servico.Valores.DescontoCondicionado = 100;
  ASSERT_TRUE(Ler(prov, n, RegistroFixtura("siappa-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2024, 3, 5, 14, 30, 0, 0));
  // The layout's one date serves for both: the competence takes the issue date, time included.
  EXPECT_EQ(n.Competencia, n.DataEmissao);
  EXPECT_EQ(n.Numero, "3301");
  EXPECT_EQ(n.SeriePrestacao, "U");
  EXPECT_EQ(n.CodigoVerificacao, "X7Y8Z9");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(t.RazaoSocial, "Fulano & Filhos");
  EXPECT_EQ(t.Endereco.TipoLogradouro, "R");
  EXPECT_EQ(t.Endereco.Endereco, "das Flores");
  EXPECT_EQ(t.Endereco.Numero, "10");
  EXPECT_EQ(t.Endereco.Complemento, "Casa 2");
  EXPECT_EQ(t.Endereco.Bairro, "Centro");
  EXPECT_EQ(t.Endereco.CEP, "66000000");
  EXPECT_EQ(t.Endereco.xMunicipio, "Belem");
  EXPECT_EQ(t.Endereco.UF, "PA");
  EXPECT_EQ(t.Endereco.xPais, "Brasil");
  EXPECT_EQ(t.Contato.Email, "fica@exemplo.com");
  // Line breaks come back as CR LF whatever the mark used in the returned text.
  EXPECT_EQ(n.Servico.Discriminacao, "Linha um\r\nLinha dois\r\nLinha tres");
  EXPECT_EQ(n.OutrasInformacoes, "Resumo\r\nfim");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1500);
  EXPECT_DOUBLE_EQ(v.ValorIss, 75);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 1500);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1500);
  // 1400 is the 1500 of services less the 100 put in DescontoCondicionado before reading, while
  // the net value stays at 1500.
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1400);
}

// An uppercase "C" marks a cancelled note; "N", a lowercase "c" and an empty status all give a
// normal one. Dates are day first, so 05/03/2024 is 5 March. A date without a time means midnight,
// and an empty date gives 0.
TEST(SiappaLeitor, SituacaoEData) {
  const struct {
    const char* status;
    const char* data;
    TStatusNFSe situacao;
    vero::rtl::TDateTime emissao;
  } casos[] = {
      {"C", "05/03/2024 14:30:00", TStatusNFSe::snCancelado, vero::rtl::EncodeDateTime(2024, 3, 5, 14, 30, 0, 0)},
      {"N", "31/12/2023 23:59:59", TStatusNFSe::snNormal, vero::rtl::EncodeDateTime(2023, 12, 31, 23, 59, 59, 0)},
      {"c", "01/02/2024", TStatusNFSe::snNormal, vero::rtl::EncodeDate(2024, 2, 1)},
      {"", "", TStatusNFSe::snNormal, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.status);
    TProvedorABRASF prov;
    TNFSe n;
    // Starts from a status that no row expects, so a result of snNormal proves the reader assigned
    // it.
    n.SituacaoNfse = TStatusNFSe::snSubstituido;
    // The smallest text that gets as far as the record. The empty "cabecalho" is needed: without
    // that group the reader does not go on to the details.
    const std::string xml = std::string("<NFS_E_XML><cabecalho/><Detalhes_NFS_e><Reg_NFS_E><NFS_E_STATUS>") +
                            c.status + "</NFS_E_STATUS><NFS_E_DATA_HORA_CAD>" + c.data +
                            "</NFS_E_DATA_HORA_CAD></Reg_NFS_E></Detalhes_NFS_e></NFS_E_XML>";
    ASSERT_TRUE(Ler(prov, n, xml));
    EXPECT_EQ(n.SituacaoNfse, c.situacao);
    EXPECT_EQ(n.DataEmissao, c.emissao);
    EXPECT_EQ(n.Competencia, c.emissao);
  }
}

// The root "NFS_E_XML" is what marks a note; once it is found the answer is true even if groups
// are missing. Without the header the details are skipped as well, so the number 1 in that row is
// not read. Without the details the header's CNPJ still is. A number placed directly under the
// details, outside "Reg_NFS_E", is ignored.
TEST(SiappaLeitor, RpsEGruposAusentes) {
  const struct {
    const char* caso;
    const char* texto;
    bool lido;
    TtpXML tipo;
    // The CNPJ expected afterwards; "antes" means the field was not touched.
    const char* cnpj;
  } casos[] = {
      // No marker: the RPS branch reads nothing and answers false.
      {"sem marca",
       "<Sdt><cabecalho><Cab_CNPJ>99</Cab_CNPJ></cabecalho><Detalhes_NFS_e><Reg_NFS_E><NFS_E_NRO>1</NFS_E_NRO>"
       "</Reg_NFS_E></Detalhes_NFS_e></Sdt>",
       false, TtpXML::txmlRPS, "antes"},
      {"sem cabecalho", "<NFS_E_XML><Detalhes_NFS_e><Reg_NFS_E><NFS_E_NRO>1</NFS_E_NRO></Reg_NFS_E></Detalhes_NFS_e></NFS_E_XML>",
       true, TtpXML::txmlNFSe, "antes"},
      {"sem detalhe", "<NFS_E_XML><cabecalho><Cab_CNPJ>99</Cab_CNPJ></cabecalho></NFS_E_XML>", true,
       TtpXML::txmlNFSe, "99"},
      {"sem registro",
       "<NFS_E_XML><cabecalho><Cab_CNPJ>99</Cab_CNPJ></cabecalho><Detalhes_NFS_e><NFS_E_NRO>1</NFS_E_NRO>"
       "</Detalhes_NFS_e></NFS_E_XML>",
       true, TtpXML::txmlNFSe, "99"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorABRASF prov;
    TNFSe n;
    // Marks set before reading, so that an untouched field can be told from one read as empty.
    n.Numero = "antes";
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "antes";
    n.SituacaoNfse = TStatusNFSe::snCancelado;
    n.Servico.Discriminacao = "fica";
    EXPECT_EQ(Ler(prov, n, c.texto), c.lido);
    EXPECT_EQ(n.tpXML, c.tipo);
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, c.cnpj);
    EXPECT_EQ(n.Numero, "antes");
    // A missing record leaves the status as it was, unlike a record with an empty status, which
    // sets it to normal.
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(n.Servico.Discriminacao, "fica");
  }
}

TEST(SiappaLeitor, EntradaRuim) {
  // The adapter the shared bad-input checks call: they supply the text and the note, and the flag
  // picks the INI or the XML reading. Each call builds its own provider and reader, so one bad
  // input cannot affect the next.
  const TRegistroLer ler = [](const std::string& texto, TNFSe& n, bool ini) {
    TProvedorABRASF prov;
    auto r = CriarLeitorProprio(prov, "TNFSeR_Siappa");
    r->NFSe = &n;
    r->SetArquivo(texto);
    return ini ? r->LerIni() : r->LerXml();
  };
  RegistroConfereEntradaRuim(ler);
  // One fixture for each form, so the XML and the INI paths are both covered.
  RegistroConfereCortes(ler, {"siappa-nfse.xml", "giap-siappa-rps.ini"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
