// The CNAB rules every bank keeps, one row per bank and layout: records of
// 240 or 400 characters ended by CR LF, the record numbering, the trailer
// counts, the title's due date and amount where the layout puts them, the
// code page of accented names, and a return built from the remittance that
// reads back the same titles. Expected values come from the CNAB rules, not
// from the banks' tables. A new bank joins with one row of kBancos.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using vero::rtl::EncodeDate;

struct TCasoCNAB {
  const char* nome;
  TVozuTipoCobranca tipo;
  L layout;
  // The bank's published code: the first three positions of every CNAB 240
  // record, positions 77 to 79 of the CNAB 400 header.
  const char* numero;
  const char* carteira;
  std::function<void(TVozuCedente&)> cedente;
  // The layout writes the payer's texts without accents even when the
  // component keeps them.
  bool tiraAcentos = false;
  // The record type of the CNAB 400 title detail.
  const char* detalhe400 = "1";
  // The bank's CNAB 240 file trailer leaves its counts at zero.
  bool trailerArquivoZerado = false;
  // The return: the code of a settlement, texts the bank's CNAB 400 return
  // header carries (position, text), the fields its CNAB 400 return detail
  // keeps elsewhere than the remittance (from, to, into position) and the
  // texts that detail adds.
  const char* liquidacao = "06";
  std::vector<std::pair<int, std::string>> cabecalhoRetorno = {};
  std::vector<std::array<int, 3>> copiasRetorno400 = {};
  std::vector<std::pair<int, std::string>> detalheRetorno400 = {};
  // Empty when the return round trip is left to the bank's own test, with why.
  const char* semRetorno = "";
  // A CNAB 400 header that is a short record of the bank's own; such a
  // layout numbers no record but its trailer.
  int larguraCabecalho400 = 400;
  // Where the CNAB 400 detail holds the due date (ddmmyy in 6, ddmmyyyy in
  // 8) and the amount: first position and width of each.
  std::array<int, 4> vencimentoValor400 = {121, 6, 127, 13};
  // The layout raises accented letters too.
  bool acentosMaiusculos = false;
  // The batch trailer counts this many records per title whatever segments
  // were written (0: the records written).
  int registrosLotePorTitulo = 0;
  // Empty when the CNAB 240 file has the standard's file and batch records;
  // otherwise why not (the bank's own test checks its numbering).
  const char* semLotePadrao = "";
  // A CNAB 400 title detail wider than the other records.
  int larguraDetalhe400 = 400;
  // The payer's name as the layout writes it when the file keeps accents,
  // for a layout that writes it in neither of the usual forms.
  const char* pagadorNoArquivo = "";
  // What the layout needs of every title beyond the suite's own fields.
  std::function<void(TVozuTitulo&)> titulo = {};
};

// gtest names a failing case by its row.
void PrintTo(const TCasoCNAB& caso, std::ostream* os) { *os << caso.nome; }

void CedenteBradesco(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "4466911";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteUnicred(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "12345";
  c.SetAgencia("0101");
  c.AgenciaDigito = "0";
  c.SetConta("1234567");
  c.ContaDigito = "8";
}

void CedenteBrasil(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "1234567";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteBanestes(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("123");
  c.SetConta("12345678");
  c.ContaDigito = "9";
}

void CedenteItau(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0057");
  c.SetConta("72192");
  c.ContaDigito = "0";
}

void CedenteSicredi(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0100");
  c.AgenciaDigito = "05";
  c.CodigoCedente = "12345";
  c.SetConta("67890");
  c.ContaDigito = "3";
  c.Modalidade = "1";
}

void CedenteRendimento(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "4455";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("998877");
  c.ContaDigito = "1";
}

void CedenteFibra(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "FIBRA4455";
  c.SetAgencia("1234");
  c.SetConta("998877");
  c.Operacao = "7654321";
}

void CedenteIndustrialBrasil(TVozuCedente& c) {
  CedenteFibra(c);
  c.AgenciaDigito = "5";
  c.ContaDigito = "1";
}

void CedenteSofisa(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoTransmissao = "12345678901234567890";
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("12345");
  c.ContaDigito = "0";
}

void CedenteMercantil(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("998877");
  c.ContaDigito = "1";
  c.CodigoCedente = "12345";
}

void CedenteCaixa(TVozuCedente& c) {
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("98765");
  c.ContaDigito = "4";
  c.CodigoCedente = "123123";
}

void CedenteBanrisul(TVozuCedente& c) {
  c.SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c.SetCNPJCPF("11222333000181");
  c.Convenio = "12345";
  c.SetAgencia("1102");
  c.SetConta("900015046");
  c.ContaDigito = "7";
  c.CodigoCedente = "900015046";
}

void CedenteNordeste(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteBRB(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("058");
  c.AgenciaDigito = "0";
  c.SetConta("600351");
  c.ContaDigito = "2";
  c.Modalidade = "1";
}

void CedenteBic(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("98765");
  c.ContaDigito = "4";
  c.Modalidade = "012";
  c.CodigoCedente = "345";
  c.CodigoTransmissao = "7654321";
}

void CedenteAilos(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0101");
  c.AgenciaDigito = "5";
  c.SetConta("231560");
  c.ContaDigito = "2";
  c.Convenio = "101104";
}

void CedenteBrasilSicoob(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "1234567890";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.CodigoTransmissao = "7654321";
}

void CedenteAmazonia(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("123");
  c.AgenciaDigito = "4";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.Convenio = "1234";
  c.CodigoCedente = "12345";
}

void CedenteCaixaSICOB(TVozuCedente& c) {
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("1234");
  c.CodigoCedente = "87012345678";
  c.SetConta("12345678");
  c.ContaDigito = "0";
}

void CedenteHSBC(TVozuCedente& c) {
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("1234");
  c.AgenciaDigito = "0";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.CodigoCedente = "1234567";
  c.Convenio = "12345";
}

// The transmission code starts with the agency, and its positions 5-12 with
// the account's last digit make the account the return checks.
void CedenteSantander(TVozuCedente& c) {
  c.SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c.SetCNPJCPF("11222333000181");
  c.CodigoTransmissao = "123400001234567";
  c.CodigoCedente = "1234567";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "9";
}

void CedenteSicoob(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("4277");
  c.AgenciaDigito = "3";
  c.CodigoCedente = "172278";
  c.SetConta("6498");
  c.ContaDigito = "0";
  c.Modalidade = "01";
}

void CedenteBradescoSICOOB(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "4466911";
  c.Convenio = "12";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteSafra(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("56789");
  c.ContaDigito = "0";
  // The return header names the company as branch, account and digit.
  c.CodigoCedente = "1234000567890";
}

void CedenteSafraBradesco(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("1234567");
  c.ContaDigito = "8";
  c.CodigoCedente = "12340123456708";
}

void CedenteCresol(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("1234567");
  c.ContaDigito = "8";
  // The CNAB 400 header names the company by its agreement.
  c.Convenio = "4466911";
}

void CedenteBanese(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("12");
  c.SetConta("1234567");
  c.ContaDigito = "8";
}

void CedenteAlfa(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "0";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.CodigoCedente = "778899";
}

// The CNAB 400 return names the assignor by its transmission code.
void CedenteABCBrasil(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("1");
  c.ContaDigito = "0";
  c.Operacao = "1234567";
  c.Convenio = "CONV01";
  c.CodigoTransmissao = "TRANSMISSAO123";
  c.CodigoCedente = "TRANSMISSAO123";
}

void CedentePine(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("123456");
  c.ContaDigito = "7";
  c.CodigoCedente = "9876543";
  c.Operacao = "1234567";
}

void CedenteDaycoval(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("1213165");
  c.ContaDigito = "7";
  c.CodigoCedente = "9192132";
  c.Operacao = "1934436";
}

void CedenteC6(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "000000123456";
  c.SetAgencia("0001");
  c.AgenciaDigito = "0";
  c.SetConta("1234567");
  c.ContaDigito = "8";
}

void CedenteInter(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("12345606");
  c.ContaDigito = "0";
  c.CodigoCedente = "1234567";
}

void CedenteCredisis(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.Convenio = "123456";
}

void CedenteSisprime(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "12345";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}
using T = TVozuTipoCobranca;
void CedenteUniprime(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "4466911";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteCitiBank(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "0123456789";
  c.SetAgencia("01234");
  c.SetConta("0123456789");
  c.ContaDigito = "0";
  c.Modalidade = "1";
}

void CedenteBTGPactual(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.SetConta("1234567");
  c.CodigoCedente = "998877";
}

void CedenteSulcredi(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "123";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}

void CedenteVotorantim(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "1234567";
  c.CodigoCedente = "123456";
  c.SetAgencia("123");
  c.AgenciaDigito = "0";
  c.SetConta("45678");
  c.ContaDigito = "9";
}

void CedentePefisa(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "123456";
  c.CodigoTransmissao = "012345678901";
  c.SetAgencia("1234");
  c.SetConta("01234567890");
  c.ContaDigito = "1";
}

void CedenteBS2Vortx(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "1234567";
  c.CodigoTransmissao = "12345";
  c.SetAgencia("0123");
  c.AgenciaDigito = "4";
  c.SetConta("4567");
  c.ContaDigito = "8";
}

void CedenteCredisan(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "99";
  c.Modalidade = "1";
  c.SetAgencia("0123");
  c.AgenciaDigito = "4";
  c.SetConta("4567");
  c.ContaDigito = "8";
}

void CedenteOriginal(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0001");
  c.AgenciaDigito = "9";
  c.SetConta("1234567");
  c.ContaDigito = "8";
  c.Operacao = "1234567";
}

const TCasoCNAB kBancos[] = {
    {"Bradesco400", T::cobBradesco, L::c400, "237", "09", CedenteBradesco},
    {"Bradesco240", T::cobBradesco, L::c240, "237", "09", CedenteBradesco},
    // A seven-digit agreement writes the type 7 detail.
    {"Brasil400", T::cobBancoDoBrasil, L::c400, "001", "17", CedenteBrasil, false, "7"},
    {"Brasil240", T::cobBancoDoBrasil, L::c240, "001", "17", CedenteBrasil},
    // The return header names the account in eleven digits.
    {"Banestes400", T::cobBanestes, L::c400, "021", "11", CedenteBanestes, false, "1", false, "06",
     {{27, "00012345678"}}},
    {"Banestes240", T::cobBanestes, L::c240, "021", "11", CedenteBanestes, false, "1", true},
    // The return detail carries the carteira at 83-85 and the nosso número at 86-93.
    {"Itau400", T::cobItau, L::c400, "341", "109", CedenteItau, false, "1", false, "06", {},
     {{{84, 86, 83}}, {{63, 70, 86}}}},
    {"Itau240", T::cobItau, L::c240, "341", "109", CedenteItau},
    {"Sicredi400", T::cobSicred, L::c400, "748", "1", CedenteSicredi, true, "1", false, "06", {}, {}, {},
     "its return detail is a layout of its own (SicrediCNAB)"},
    {"Sicredi240", T::cobSicred, L::c240, "748", "1", CedenteSicredi, true, "1", false, "06", {}, {}, {},
     "its return header names the assignor in its own way (SicrediCNAB)"},
    // The return header carries the assignor code after fifteen zeros, the
    // detail the carteira at 22-23 and agency and account at 26-39.
    {"Mercantil400", T::cobBancoMercantil, L::c400, "389", "01", CedenteMercantil, false, "1", false, "06",
     {{27, Zeros(15) + "12345"}}, {{{69, 70, 22}}}, {{24, "  1234" "0000998877"}}},
    // CNAB 400 settles with code 21.
    {"Caixa400", T::cobCaixaEconomica, L::c400, "104", "RG", CedenteCaixa, false, "1", false, "21"},
    {"Caixa240", T::cobCaixaEconomica, L::c240, "104", "RG", CedenteCaixa, false, "1", false, "06", {}, {}, {},
     "its segment T carries the modality the reader checks (Caixa)"},
    {"Banrisul400", T::cobBanrisul, L::c400, "041", "1", CedenteBanrisul},
    {"Banrisul240", T::cobBanrisul, L::c240, "041", "1", CedenteBanrisul},
    {"Amazonia240", T::cobBancoDaAmazonia, L::c240, "003", "1", CedenteAmazonia, true},
    // The return header's credit date is zeros; the return detail names
    // the assignor's tax number.
    {"Nordeste400", T::cobBancoDoNordeste, L::c400, "004", "21", CedenteNordeste, false, "1", false, "06",
     {{120, "000000"}}, {}, {{2, "02" "12345678000195"}}},
    // A 39-character header; the detail holds the due date and amount at
    // 188-209 and raises accented letters.
    {"BRB400", T::cobBRB, L::c400, "070", "1", CedenteBRB, false, "0", false, "06", {}, {}, {},
     "its return detail is a layout of its own (BRB)", 39, {188, 8, 196, 14}, true},
    // Sent to bank 320, read back as 237's: the return header carries the
    // beneficiary code, the detail branch and account at 26-37 and the
    // sequence where the base reads the nosso número.
    {"Bic400", T::cobBicBanco, L::c400, "320", "09", CedenteBic, false, "1", false, "06",
     {{77, "237"}, {27, Zeros(17) + "345"}}, {{{64, 69, 71}}}, {{26, "1234" "0098765" "4"}}},
    {"Santander400", T::cobSantander, L::c400, "033", "101", CedenteSantander},
    {"Santander240", T::cobSantander, L::c240, "033", "101", CedenteSantander, false, "1", false, "06", {}, {}, {},
     "its segment T puts the nosso número at 41 and the dates after it (Santander)"},
    {"Sicoob240", T::cobBancoob, L::c240, "756", "1", CedenteSicoob},
    {"Sicoob400", T::cobBancoSicoob, L::c400, "756", "1", CedenteSicoob},
    // The return header carries branch and account at 101-113, the detail
    // the assignor's CNPJ at 2-17 and five reasons at 319-328.
    {"BradescoSICOOB400", T::cobBradescoSICOOB, L::c400, "756", "09", CedenteBradescoSICOOB, false, "1", false, "06",
     {{101, "1234" "5" "0012345" "6"}}, {}, {{2, "02" "12345678000195"}, {319, Zeros(10)}}},
    // The return header names branch and account at 27-39; CNAB 400 settles with code 21.
    {"CaixaSICOB400", T::cobCaixaSicob, L::c400, "104", "SR", CedenteCaixaSICOB, false, "1", false, "21",
     {{27, "1234" "0" "12345678"}}},
    {"CaixaSICOB240", T::cobCaixaSicob, L::c240, "104", "SR", CedenteCaixaSICOB},
    // The return header names account and code at 38-44 and 109-119; the
    // details carry no reasons at 319-328.
    {"HSBC400", T::cobHSBC, L::c400, "399", "CSB", CedenteHSBC, false, "1", false, "06",
     {{38, "1234506"}, {109, "00001234567"}}, {}, {{319, Zeros(10)}}},
    {"Safra400", T::cobBancoSafra, L::c400, "422", "1", CedenteSafra},
    {"Safra240", T::cobBancoSafra, L::c240, "422", "1", CedenteSafra},
    {"SafraBradesco400", T::cobSafraBradesco, L::c400, "422", "09", CedenteSafraBradesco, false, "1", false, "06", {},
     {}, {}, "its detail puts the title's own number where the return reads the document (SafraBradesco)"},
    // The type 7 detail; the return reads the amount paid at 306-318 and a
    // reason at 87-88 for every settlement.
    {"Ailos400", T::cobBancoAilos, L::c400, "085", "1", CedenteAilos, false, "7", false, "06", {}, {{{127, 139, 306}}},
     {{87, "00"}}},
    {"Ailos240", T::cobBancoAilos, L::c240, "085", "1", CedenteAilos, false, "1", false, "06", {}, {}, {}, "", 400,
     {121, 6, 127, 13}, false, 3},
    {"BrasilSicoob240", T::cobBancoDoBrasilSICOOB, L::c240, "756", "17", CedenteBrasilSicoob, false, "1", false, "06", {},
     {}, {}, "its return keeps due date and document elsewhere (BrasilSicoob)", 400, {121, 6, 127, 13}, false, 0,
     "one header, P and Q per title and one trailer, numbered its own way (BrasilSicoob)"},
    {"CresolSCRS400", T::cobBancoCresolSCRS, L::c400, "237", "09", CedenteCresol},
    {"Cresol400", T::cobBancoCresol, L::c400, "133", "09", CedenteCresol},
    {"Cresol240", T::cobBancoCresol, L::c240, "133", "09", CedenteCresol},
    // The return header names the account as the assignor keeps it, nine digits.
    {"Banese400", T::cobBanese, L::c400, "047", "1", CedenteBanese, false, "1", false, "06", {{27, "001234567  "}}},
    {"Banese240", T::cobBanese, L::c240, "047", "1", CedenteBanese, false, "1", false, "06", {}, {}, {},
     "its segment T holds the nine-digit nosso número at 42-56 (Banese)", 400, {121, 6, 127, 13}, false, 0,
     "the three segments of a title share its number (Banese)"},
    {"Alfa400", T::cobBancoAlfa, L::c400, "025", "11", CedenteAlfa},
    // The CNAB 400 payer's texts lose their accents.
    {"ABCBrasil400", T::cobBancoABCBrasil, L::c400, "246", "110", CedenteABCBrasil, true},
    {"ABCBrasil240", T::cobBancoABCBrasil, L::c240, "246", "110", CedenteABCBrasil},
    // The return detail names branch and account (twelve wide) at 26-41.
    {"UnicredRS400", T::cobUnicredRS, L::c400, "091", "9", CedenteUnicred, false, "1", false, "06", {}, {},
     {{26, "0101" "     1234567"}}},
    {"UnicredRS240", T::cobUnicredRS, L::c240, "091", "9", CedenteUnicred, false, "1", false, "06", {}, {}, {}, "",
     400, {121, 6, 127, 13}, false, 3, "three record numbers kept per title, segment R or not (Unicred)"},
    // The return header carries the company code at 108-121, the detail
    // branch and account at 18-31, the amount received at 306-318, the
    // reasons and their origin at 319-328.
    {"UnicredES400", T::cobUnicredES, L::c400, "136", "9", CedenteUnicred, false, "1", false, "06",
     {{108, "00000000012345"}}, {{{127, 139, 306}}}, {{18, "0101" "0" "01234567" "8"}, {319, Zeros(10)}}},
    {"UnicredES240", T::cobUnicredES, L::c240, "136", "9", CedenteUnicred, false, "1", false, "06", {}, {}, {},
     "its segment T must carry a reason code at 214-221 (Unicred)", 400, {121, 6, 127, 13}, false, 3,
     "three record numbers kept per title, segment R or not (Unicred)"},
    {"UnicredSC400", T::cobUnicredSC, L::c400, "237", "9", CedenteUnicred, false, "1", false, "06", {}, {},
     {{26, "0101" "     1234567"}}},
    {"UnicredSC240", T::cobUnicredSC, L::c240, "237", "9", CedenteUnicred, false, "1", false, "06", {}, {}, {}, "",
     400, {121, 6, 127, 13}, false, 3, "three record numbers kept per title, segment R or not (Unicred)"},
    {"Pine400", T::cobBancoPine, L::c400, "643", "112", CedentePine},
    // Its files still name Pine (643) in the header.
    {"PineBradesco400", T::cobBancoPineBradesco, L::c400, "643", "09", CedentePine},
    {"Daycoval400", T::cobDaycoval, L::c400, "707", "121", CedenteDaycoval},
    // The return detail carries five reasons at 319-328.
    {"Uniprime400", T::cobUniprime, L::c400, "099", "09", CedenteUniprime, false, "1", false, "06", {}, {},
     {{319, Zeros(10)}}},
    {"CitiBank240", T::cobCitiBank, L::c240, "745", "001", CedenteCitiBank, false, "1", false, "06", {}, {}, {},
     "its returns are the base's, which knows no occurrence code (CitiBank)"},
    // A fine record follows each detail; the six-digit agreement's return
    // reads a reason at 81-82 for every settlement.
    {"Credisis400", T::cobCrediSIS, L::c400, "097", "09", CedenteCredisis, false, "1", false, "06", {}, {},
     {{81, "00"}}},
    {"Credisis240", T::cobCrediSIS, L::c240, "097", "09", CedenteCredisis},
    // The return details carry no reasons at 319-328.
    {"Sisprime400", T::cobBancoSisprime, L::c400, "084", "09", CedenteSisprime, false, "1", false, "06", {}, {},
     {{319, Zeros(10)}}},
    {"UniprimeNortePR400", T::cobUniprimeNortePR, L::c400, "084", "09", CedenteSisprime, false, "1", false, "06", {},
     {}, {{319, Zeros(10)}}},
    {"Inter400", T::cobBancoInter, L::c400, "077", "110", CedenteInter, true, "1", false, "06", {}, {}, {},
     "its return keeps the nosso número and the occurrence at places of its own (Inter)"},
    // Pense Bank writes and reads Banco do Brasil's files unchanged.
    {"PenseBank400", T::cobPenseBankAPI, L::c400, "001", "17", CedenteBrasil, false, "7"},
    {"PenseBank240", T::cobPenseBankAPI, L::c240, "001", "17", CedenteBrasil},
    {"Rendimento400", T::cobBancoRendimento, L::c400, "633", "09", CedenteRendimento},
    // The return detail names branch, account and digit at 24-35.
    {"MoneyPlus400", T::cobMoneyPlus, L::c400, "274", "09", CedenteBradesco, false, "1", false, "06", {}, {},
     {{24, "1234" "0012345" "6"}}},
    {"MoneyPlus240", T::cobMoneyPlus, L::c240, "274", "09", CedenteBradesco},
    {"BTGPactual240", T::cobBTGPactual, L::c240, "208", "01", CedenteBTGPactual, false, "1", false, "06", {}, {}, {},
     "its segment T reads a twenty-position document number over the due date (BTGPactual)"},
    // Athena's header names no bank; its return is Bradesco's, whose detail
    // carries the carteira, branch and account the remittance zeroes.
    {"AthenaBradesco400", T::cobBancoAthenaBradesco, L::c400, "000", "09", CedenteBradesco, false, "1", false, "06",
     {{77, "237"}}, {}, {{21, "0" "009" "01234" "0012345" "6"}}},
    {"AthenaBradesco240", T::cobBancoAthenaBradesco, L::c240, "237", "09", CedenteBradesco},
    {"QITechSCD400", T::cobBancoQITechSCD, L::c400, "329", "09", CedenteBradesco},
    {"QITechSCD240", T::cobBancoQITechSCD, L::c240, "329", "09", CedenteBradesco},
    {"UY3400", T::cobBancoUY3, L::c400, "457", "09", CedenteBradesco},
    {"UY3240", T::cobBancoUY3, L::c240, "457", "09", CedenteBradesco},
    // Written as Bradesco's, read back under BOCOM's own number.
    {"BocomBBM400", T::cobBancoBocomBBM, L::c400, "237", "09", CedenteBradesco, false, "1", false, "06",
     {{77, "107"}}},
    {"Sulcredi240", T::cobBancoSulcredi, L::c240, "322", "09", CedenteSulcredi, false, "1", false, "06", {}, {}, {},
     "", 400, {121, 6, 127, 13}, false, 0, "its batch trailer counts the detail segments only (Sulcredi)"},
    {"Votorantim400", T::cobBancoVotorantim, L::c400, "655", "9", CedenteVotorantim, false, "1", false, "06", {}, {},
     {}, "its detail holds number, due date and amount at places of its own (Votorantim)", 400, {88, 6, 94, 13}},
    // Upper case before the accents go, so a small accented letter comes out small.
    {"Pefisa400", T::cobBancoPefisa, L::c400, "174", "9", CedentePefisa, true, "1", false, "06", {}, {}, {},
     "its return is read back from a detail of 710 positions (Pefisa)", 400, {121, 6, 127, 13}, false, 0, "", 710,
     "JOSe CONCEIcaO"},
    // Fibra reads the occurrence at 90-91.
    {"Fibra400", T::cobBancoFibra, L::c400, "224", "110", CedenteFibra, false, "1", false, "06", {}, {},
     {{90, "06"}}},
    {"IndustrialBrasil400", T::cobBancoIndustrialBrasil, L::c400, "604", "110", CedenteIndustrialBrasil, true},
    // Sofisa's files name bank 637 whatever bank prints the boleto; the
    // returns keep the nosso número at 63 (33 and 637) and 86 (through Itaú).
    {"SofisaSantander400", T::cobBancoSofisaSantander, L::c400, "637", "101", CedenteSofisa, false, "1", false, "06",
     {}, {{74, 84, 63}}},
    {"Sofisa400", T::cobBancoSofisa, L::c400, "637", "121", CedenteSofisa},
    {.nome = "SofisaItau400",
     .tipo = T::cobBancoSofisaItau,
     .layout = L::c400,
     .numero = "637",
     .carteira = "109",
     .cedente = CedenteItau,
     .cabecalhoRetorno = {{27, "0057  721920"}},
     .copiasRetorno400 = {{79, 86, 86}, {108, 110, 83}},
     .larguraDetalhe400 = 444},
    // C6's details are 710 wide; the return header names the assignor at
    // 39-50, the detail the nosso número at 63-72.
    {"C6400", T::cobBancoC6, L::c400, "336", "10", CedenteC6, false, "1", false, "06", {{39, "000000123456"}},
     {{{64, 73, 63}}}, {}, "", 400, {121, 6, 127, 13}, false, 0, "", 710},
    // The detail holds the due date and amount at 122-142 and writes the payer without accents.
    {"BS2400", T::cobBS2, L::c400, "218", "1", CedenteBS2Vortx, true, "1", false, "06", {}, {}, {},
     "its return keeps the dates, amounts and document number at places of its own (BS2)", 400, {122, 8, 130, 13}},
    // Titles must charge interest by the day.
    {"Vortx400", T::cobBancoVortx, L::c400, "310", "1", CedenteBS2Vortx, true, "1", false, "06", {}, {}, {}, "", 400,
     {121, 6, 127, 13}, false, 0, "", 400, "", [](TVozuTitulo& t) { t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia; }},
    // Titles must charge the fine as a percentage.
    {"Credisan400", T::cobBancoCredisan, L::c400, "089", "1", CedenteCredisan, false, "1", false, "06", {}, {}, {}, "", 400, {121, 6, 127, 13}, false, 0, "", 400, "",
     [](TVozuTitulo& t) { t.CodigoMulta = TVozuCodigoMulta::cmPercentual; }},
    // The return detail carries the title's kind at 108, a digit.
    {"Original400", T::cobBancoOriginal, L::c400, "212", "1", CedenteOriginal, true, "1", false, "06", {}, {},
     {{108, "1"}}},
};

// The titles of every remittance: nosso número, amount in cents, due date.
struct TTituloSuite {
  const char* nosso;
  int64_t centavos;
  int ano, mes, dia;
};
constexpr TTituloSuite kTitulos[] = {
    {"1", 10000, 2025, 3, 10},
    {"2", 25050, 2025, 4, 15},
    {"3", 123456, 2025, 12, 31},
};

// The payer's name, in UTF-8 as the component holds it.
constexpr const char* kPagador = "José Conceição";

std::string Remessa(const TCasoCNAB& b, bool semAcentos, const char* pagador = kPagador) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(b.tipo);
  boleto.LayoutRemessa = b.layout;
  boleto.RemoveAcentosArqRemessa = semAcentos;
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  b.cedente(*c);
  for (const TTituloSuite& dados : kTitulos) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(b.carteira);
    t->SetNossoNumero(dados.nosso);
    t->NumeroDocumento = dados.nosso;
    // A layout may send only the company's number of the title.
    t->SeuNumero = dados.nosso;
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(dados.ano, dados.mes, dados.dia));
    t->SetValorDocumento(Currency::FromRaw(dados.centavos * 100));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "12345678909";
    s->NomeSacado = pagador;
    s->Logradouro = "Rua";
    s->Bairro = "Centro";
    s->Cidade = "Vitória";
    s->UF = "ES";
    s->CEP = "29000000";
    if (b.titulo) b.titulo(*t);
  }
  std::ostringstream saida;
  boleto.NomeArqRemessa = "suite.rem";
  boleto.GerarRemessaStream(1, saida);
  return saida.str();
}

int Largura(const TCasoCNAB& b) { return b.layout == L::c240 ? 240 : 400; }

// The records of a file whose every line ends in CR LF (a bare LF, a bare
// CR or text after the last CR LF fails the test).
std::vector<std::string> Registros(const std::string& arquivo) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < arquivo.size()) {
    const size_t fim = arquivo.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "texto sem CR LF no fim do arquivo";
      break;
    }
    linhas.push_back(arquivo.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  for (const std::string& l : linhas)
    if (l.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "CR ou LF solto num registro";
  return linhas;
}

std::string DDMMAAAA(const TTituloSuite& t) {
  char texto[9];
  std::snprintf(texto, sizeof texto, "%02d%02d%04d", t.dia, t.mes, t.ano);
  return texto;
}
std::string DDMMAA(const TTituloSuite& t) { return DDMMAAAA(t).substr(0, 4) + DDMMAAAA(t).substr(6, 2); }
std::string Centavos(int64_t centavos, int largura) {
  std::string texto = std::to_string(centavos);
  return std::string(static_cast<size_t>(largura) - texto.size(), '0') + texto;
}

class SuiteCNAB : public ::testing::TestWithParam<TCasoCNAB> {};

TEST_P(SuiteCNAB, RegistrosDeLarguraFixaComCRLF) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> registros = Registros(Remessa(b, true));
  // A header, at least one detail per title and a trailer; CNAB 240 adds
  // the batch header and trailer.
  ASSERT_GE(registros.size(), std::size(kTitulos) + (b.layout == L::c240 ? 4u : 2u));
  for (size_t i = 0; i < registros.size(); ++i) {
    int largura = i == 0 && b.layout == L::c400 ? b.larguraCabecalho400 : Largura(b);
    if (b.layout == L::c400 && i > 0 && i + 1 < registros.size() && Pos(registros[i], 1, 1) == b.detalhe400)
      largura = b.larguraDetalhe400;
    EXPECT_EQ(registros[i].size(), static_cast<size_t>(largura)) << "registro " << i + 1;
  }
}

// A line break the caller left in a value is written as a blank: the file
// keeps one record a line, each of its width.
TEST_P(SuiteCNAB, QuebraDeLinhaNumValorViraBranco) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> esperado = Registros(Remessa(b, true, "JOSE  CONCEICAO"));
  const std::vector<std::string> comQuebras = Registros(Remessa(b, true, "JOSE\r\nCONCEICAO"));
  ASSERT_EQ(comQuebras.size(), esperado.size());
  int comPagador = 0;
  for (size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(comQuebras[i].size(), esperado[i].size()) << "registro " << i + 1;
    // Headers carry the time of writing; the payer's records are compared whole.
    if (esperado[i].find("JOSE  CONCEICAO") == std::string::npos) continue;
    ++comPagador;
    EXPECT_EQ(comQuebras[i], esperado[i]) << "registro " << i + 1;
  }
  EXPECT_GE(comPagador, static_cast<int>(std::size(kTitulos)));
}

TEST_P(SuiteCNAB, NumeracaoEContagens) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> r = Registros(Remessa(b, true));
  ASSERT_GE(r.size(), 5u);
  if (b.layout == L::c400 && b.larguraCabecalho400 != 400) {
    // Only the trailer is numbered: the records before it plus 1.
    EXPECT_EQ(Pos(r.back(), 1, 1), "9");
    EXPECT_EQ(Pos(r.back(), 395, 400), Centavos(static_cast<int64_t>(r.size()), 6));
    return;
  }
  if (b.layout == L::c400) {
    // Header 0 first, trailer 9 last, every record numbered 1, 2, ... in 395-400.
    EXPECT_EQ(Pos(r.front(), 1, 1), "0");
    EXPECT_EQ(Pos(r.front(), 2, 2), "1") << "remessa";
    EXPECT_EQ(Pos(r.front(), 77, 79), b.numero);
    EXPECT_EQ(Pos(r.back(), 1, 1), "9");
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(Pos(r[i], 395, 400), Centavos(static_cast<int64_t>(i + 1), 6));
    return;
  }
  if (*b.semLotePadrao != '\0') GTEST_SKIP() << b.semLotePadrao;
  // Bank code in every record; file header in batch 0000, one batch 0001,
  // file trailer in batch 9999.
  for (const std::string& l : r) EXPECT_EQ(Pos(l, 1, 3), b.numero);
  EXPECT_EQ(Pos(r[0], 4, 8), "00000");
  EXPECT_EQ(Pos(r[0], 143, 143), "1") << "código remessa";
  EXPECT_EQ(Pos(r[1], 4, 8), "00011");
  EXPECT_EQ(Pos(r[r.size() - 2], 4, 8), "00015");
  EXPECT_EQ(Pos(r.back(), 4, 8), "99999");
  // Details: type 3, numbered 1, 2, ... in the batch.
  const size_t detalhes = r.size() - 4;
  for (size_t i = 0; i < detalhes; ++i) {
    const std::string& l = r[i + 2];
    EXPECT_EQ(Pos(l, 4, 8), "00013") << "detalhe " << i + 1;
    EXPECT_EQ(Pos(l, 9, 13), Centavos(static_cast<int64_t>(i + 1), 5)) << "detalhe " << i + 1;
  }
  // Batch trailer: its records with header and trailer; file trailer: one
  // batch, every record of the file.
  const size_t contados =
      b.registrosLotePorTitulo > 0 ? std::size(kTitulos) * static_cast<size_t>(b.registrosLotePorTitulo) : detalhes;
  EXPECT_EQ(Pos(r[r.size() - 2], 18, 23), Centavos(static_cast<int64_t>(contados + 2), 6));
  if (b.trailerArquivoZerado) {
    EXPECT_EQ(Pos(r.back(), 18, 29), Zeros(12));
    return;
  }
  EXPECT_EQ(Pos(r.back(), 18, 23), "000001");
  EXPECT_EQ(Pos(r.back(), 24, 29), Centavos(static_cast<int64_t>(r.size()), 6));
}

TEST_P(SuiteCNAB, VencimentoEValorDeCadaTitulo) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> r = Registros(Remessa(b, true));
  std::vector<std::string> detalhes;
  for (const std::string& l : r) {
    if (b.layout == L::c240 ? Pos(l, 8, 8) == "3" && Pos(l, 14, 14) == "P" : Pos(l, 1, 1) == b.detalhe400)
      detalhes.push_back(l);
  }
  ASSERT_EQ(detalhes.size(), std::size(kTitulos));
  for (size_t i = 0; i < detalhes.size(); ++i) {
    const TTituloSuite& t = kTitulos[i];
    if (b.layout == L::c240) {
      // Segment P: due date 78-85, amount 86-100.
      EXPECT_EQ(Pos(detalhes[i], 78, 85), DDMMAAAA(t)) << t.nosso;
      EXPECT_EQ(Pos(detalhes[i], 86, 100), Centavos(t.centavos, 15)) << t.nosso;
    } else {
      // CNAB 400 detail: due date 121-126, amount 127-139, unless the bank
      // puts them elsewhere.
      const auto [vencimento, digitosData, valor, digitosValor] = b.vencimentoValor400;
      EXPECT_EQ(Pos(detalhes[i], vencimento, vencimento + digitosData - 1), digitosData == 8 ? DDMMAAAA(t) : DDMMAA(t))
          << t.nosso;
      EXPECT_EQ(Pos(detalhes[i], valor, valor + digitosValor - 1), Centavos(t.centavos, digitosValor)) << t.nosso;
    }
  }
}

TEST_P(SuiteCNAB, NomesAcentuadosNaPaginaDeCodigo) {
  const TCasoCNAB& b = GetParam();
  // Kept, accents are one Windows-1252 byte each, never UTF-8; the writers
  // raise a to z only, so é, ç and ã stay small.
  const std::string comAcentos = Remessa(b, false);
  EXPECT_EQ(comAcentos.find("\xC3\xA9"), std::string::npos) << "é em UTF-8";
  EXPECT_EQ(comAcentos.find("\xC3\xA7"), std::string::npos) << "ç em UTF-8";
  const bool cp1252 = b.acentosMaiusculos ? comAcentos.find("JOS\xC9 CONCEI\xC7\xC3O") != std::string::npos
                                         : comAcentos.find("Jos\xE9 Concei\xE7\xE3o") != std::string::npos ||
                                               comAcentos.find("JOS\xE9 CONCEI\xE7\xE3O") != std::string::npos;
  const bool semAcentos = comAcentos.find("JOSE CONCEICAO") != std::string::npos ||
                          comAcentos.find("Jose Conceicao") != std::string::npos;
  if (*b.pagadorNoArquivo != '\0')
    EXPECT_NE(comAcentos.find(b.pagadorNoArquivo), std::string::npos) << "pagador";
  else
    EXPECT_TRUE(b.tiraAcentos ? semAcentos : cp1252) << "pagador";
  // Stripped, the file is plain ASCII.
  const std::string tirados = Remessa(b, true);
  for (unsigned char ch : tirados) {
    if (ch >= 0x80) {
      ADD_FAILURE() << "byte " << static_cast<int>(ch) << " numa remessa sem acentos";
      break;
    }
  }
  EXPECT_TRUE(tirados.find("JOSE CONCEICAO") != std::string::npos ||
              tirados.find("Jose Conceicao") != std::string::npos);
}

// A return of the remittance: every title settled (the bank's code) for its
// full amount on 2025-03-05. CNAB 240 writes segments T and U from each
// segment P; CNAB 400 turns each detail into a return detail.
std::string RetornoDaRemessa(const TCasoCNAB& b, const std::string& remessa) {
  const std::vector<std::string> r = Registros(remessa);
  std::string retorno;
  auto linha = [&retorno](const std::string& l) { retorno += l + "\r\n"; };
  if (b.layout == L::c240) {
    size_t sequencia = 0;
    for (const std::string& l : r) {
      const std::string tipo = Pos(l, 8, 8);
      std::string saida = l;
      if (tipo == "0") {
        Por(saida, 143, "2");
        linha(saida);
      } else if (tipo == "1") {
        Por(saida, 9, "T");
        linha(saida);
      } else if (tipo == "3" && Pos(l, 14, 14) == "P") {
        std::string t(240, ' '), u(240, ' ');
        Por(t, 1, Pos(l, 1, 8));
        Por(t, 9, Centavos(static_cast<int64_t>(++sequencia), 5));
        Por(t, 14, std::string("T ") + b.liquidacao);
        Por(t, 18, Pos(l, 18, 57));  // agency, account, nosso número
        Por(t, 58, Pos(l, 58, 58));  // carteira
        Por(t, 59, Pos(l, 63, 77));  // document number
        Por(t, 74, Pos(l, 78, 100));  // due date and amount
        Por(t, 97, Zeros(3) + Zeros(5) + " ");
        Por(t, 106, Pos(l, 196, 220));  // the title's number in the company
        Por(t, 199, Zeros(15));
        Por(u, 1, Pos(l, 1, 8));
        Por(u, 9, Centavos(static_cast<int64_t>(++sequencia), 5));
        Por(u, 14, std::string("U ") + b.liquidacao);
        Por(u, 18, Zeros(60));
        Por(u, 78, Pos(l, 86, 100));  // paid
        Por(u, 93, Pos(l, 86, 100));  // net
        Por(u, 108, Zeros(30));
        Por(u, 138, "05032025" "05032025");
        linha(t);
        linha(u);
      } else if (tipo == "5") {
        Por(saida, 18, Centavos(static_cast<int64_t>(sequencia + 2), 6));
        linha(saida);
      } else if (tipo == "9") {
        linha(saida);
      }
    }
    return retorno;
  }
  for (const std::string& l : r) {
    // A return record is 400 wide even where the remittance detail is wider.
    std::string saida = l.substr(0, 400);
    if (&l == &r.front()) {
      Por(saida, 1, "02RETORNO");
      for (const auto& [de, texto] : b.cabecalhoRetorno) Por(saida, de, texto);
      linha(saida);
    } else if (&l == &r.back()) {
      Por(saida, 1, "9");
      linha(saida);
    } else if (Pos(l, 1, 1) == b.detalhe400) {
      for (const auto& [de, ate, para] : b.copiasRetorno400) Por(saida, para, Pos(l, de, ate));
      for (const auto& [de, texto] : b.detalheRetorno400) Por(saida, de, texto);
      Por(saida, 109, std::string(b.liquidacao) + "050325");
      Por(saida, 117, Pos(l, 111, 120));
      Por(saida, 147, Pos(l, 121, 139));  // due date and amount
      Por(saida, 166, Zeros(88));
      Por(saida, 254, Pos(l, 127, 139));  // paid
      Por(saida, 267, Zeros(26));
      Por(saida, 296, "050325");
      linha(saida);
    }
  }
  for (size_t i = 0, n = 0; i < retorno.size(); i += 402)
    Por(retorno, static_cast<int>(i) + 395, Centavos(static_cast<int64_t>(++n), 6));
  return retorno;
}

TEST_P(SuiteCNAB, RetornoDaRemessaDevolveOsTitulos) {
  const TCasoCNAB& b = GetParam();
  if (*b.semRetorno != '\0') GTEST_SKIP() << b.semRetorno;
  const std::string retorno = RetornoDaRemessa(b, Remessa(b, true));
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(b.tipo);
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  b.cedente(*c);
  std::istringstream entrada(retorno);
  try {
    boleto.LerRetorno(entrada);
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), static_cast<int>(std::size(kTitulos)));
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(i);
    const TTituloSuite& esperado = kTitulos[i];
    EXPECT_EQ(t->ValorDocumento().Raw(), esperado.centavos * 100) << esperado.nosso;
    EXPECT_EQ(t->ValorRecebido.Raw(), esperado.centavos * 100) << esperado.nosso;
    EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), DDMMAAAA(esperado)) << esperado.nosso;
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, TVozuTipoOcorrencia::toRetornoLiquidado) << esperado.nosso;
    EXPECT_EQ(std::stoll("0" + vero::foundation::OnlyNumber(t->NumeroDocumento)), std::stoll(esperado.nosso))
        << t->NumeroDocumento;
  }
}

INSTANTIATE_TEST_SUITE_P(Bancos, SuiteCNAB, ::testing::ValuesIn(kBancos),
                         [](const ::testing::TestParamInfo<TCasoCNAB>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::boleto::teste
