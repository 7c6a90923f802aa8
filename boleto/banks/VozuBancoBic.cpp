/*
 * Numbers and prints titles as bank 237 but writes their CNAB 400 remittance for bank 320. Two
 * check digits are kept apart: one over the full number for the printed boleto, another over
 * modality and sequence for the file. A title becomes two records that share the assignor's
 * inscription and the number. Records go into one vector whose size gives the next sequence
 * number, so the header has to go in first and the trailer last.
 */
#include "boleto/banks/VozuBancoBic.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Bank 320 is fixed here because the object's own Numero is 237; the header method passes neither
// and relies on these defaults. The added fields follow one another without a gap: Versao takes
// 101 to 105, Sistema 106 to 108 and NumeroRemessa 109 to 115.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"Identificacao", 1, 11, F::Texto, "01REMESSA02"}),
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"CodigoTransmissao", 27, 10, F::Numero}),
    IncluirCampo({"Modalidade", 44, 3, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "320"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BICBANCO"}),
    IncluirCampo({"Versao", 101, 5, F::Numero, "01600"}),
    IncluirCampo({"Sistema", 106, 3, F::Texto, "BPI"}),
    IncluirCampo({"NumeroRemessa", 109, 7, F::Numero}),
};

// The payer's fields sit one position later than the standard's: its
// inscription has 15 digits.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("SeuNumero"),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    TrocarCampo({"CNPJCPFSacado", 221, 15, F::Numero}),
    TrocarCampo({"NomeSacado", 236, 40, F::Texto}),
    TrocarCampo({"EnderecoSacado", 276, 40, F::Texto}),
    TrocarCampo({"BairroSacado", 316, 12, F::Texto}),
    TrocarCampo({"CEPSacado", 328, 8, F::Texto}),
    TrocarCampo({"CidadeSacado", 336, 15, F::Texto}),
    TrocarCampo({"UFSacado", 351, 2, F::Texto}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Texto}),
    IncluirCampo({"CNPJCPF", 4, 15, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 19, 10, F::Texto}),
    IncluirCampo({"Zero63", 63, 1, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 64, 7, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "320"}),
    IncluirCampo({"Fixo143", 143, 5, F::Numero, "00900"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"ValorMoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"CodigoMulta", 353, 1, F::Numero}),
    IncluirCampo({"DataMulta", 354, 6, F::Data}),
    IncluirCampo({"PercentualMulta", 360, 13, F::Numero}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Texto}),
    IncluirCampo({"Fixo394", 394, 1, F::Numero, "9"}),
};

// The second record of a title: payer's name and guarantor.
constexpr TCampoCNAB kSacado400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"TipoInscricao", 2, 2, F::Texto},
    {"CNPJCPF", 4, 15, F::Numero},
    {"CodigoTransmissao", 19, 10, F::Texto},
    {"", 29, 34, F::Texto},
    {"Zero63", 63, 1, F::Numero, "0"},
    {"NossoNumero", 64, 7, F::Texto},
    {"", 71, 37, F::Texto},
    {"NomeSacado", 108, 40, F::Texto},
    {"TipoAvalista", 148, 2, F::Texto},
    {"CNPJCPFAvalista", 150, 15, F::Numero},
    {"", 165, 230, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &TVozuBancoBic::LayoutHeader400Bic,
      .Detalhe400 = &TVozuBancoBic::LayoutDetalhe400Bic,
      .Trailer400 = &Trailer400,
  };
  return kLayouts;
}

// The second and third characters of the assignor's modality.
std::string ParModalidade(const std::string& modalidade) {
  // "123" gives "23" and "12" gives "2". The size test keeps substr from throwing on an empty
  // string; a single character gives an empty result.
  return modalidade.size() > 1 ? modalidade.substr(1, 2) : std::string();
}

// The trimmed abbreviation must match exactly, capitals included: " DM " gives "01", "dm" finds
// nothing. What finds no match is returned as it came, so a title that already carries a two-digit
// code keeps it.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
  };
  const std::string e = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (e == sigla) return std::string(codigo);
  return especie;
}
}  // namespace

TLayoutCNAB TVozuBancoBic::LayoutHeader400Bic() {
  static const TLayoutBancoCNAB t{"Bic", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}
TLayoutCNAB TVozuBancoBic::LayoutDetalhe400Bic() {
  static const TLayoutBancoCNAB t{"Bic", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}
// A complete list of fields from 1 to 400, so it is merged with no standard record.
TLayoutCNAB TVozuBancoBic::LayoutSacado400Bic() { return kSacado400; }

std::unique_ptr<TVozuBancoClass> CriarBancoBic(TVozuBanco* owner) { return std::make_unique<TVozuBancoBic>(owner); }

// These are the number and name of the printed boleto; the file's 320 sits in the layouts. A
// sequence of six digits leaves one place for the remittance digit in the seven-position
// NossoNumero field.
TVozuBancoBic::TVozuBancoBic(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBic);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 2;
  Nome = "Bradesco";
  Numero = 237;
  TamanhoMaximoNossoNum = 6;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// Nothing is padded or cut here, so the parts must arrive at full width. Carteira "09", modality
// "123", CodigoCedente "456" and sequence "000001" give the 13 digits "0923456000001".
std::string TVozuBancoBic::NossoNumeroCompleto(TVozuTitulo* titulo) const {
  const TVozuCedente* c = Cedente();
  return titulo->Carteira() + ParModalidade(c->Modalidade) + c->CodigoCedente + titulo->GetNossoNumero();
}

// The calculator comes by reference and also serves DigitoNossoNumeroRemessa with another weight,
// so weight and document are set anew before Calcular. CalculoPadrao goes first so that the final
// weight of 7 stands.
std::string TVozuBancoBic::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = NossoNumeroCompleto(titulo);
  calc.Calcular();
  // Remainder 1 would need 11 - 1 = 10, which has two digits, so "P" takes its place.
  return calc.Resto == 1 ? std::string("P") : std::to_string(calc.Digito);
}

// Covers the whole modality and the sequence, without carteira or CodigoCedente: "123" and
// "000001" are summed as "123000001". The final weight is 9, not the 7 of the printed digit.
std::string TVozuBancoBic::DigitoNossoNumeroRemessa(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.Documento = Cedente()->Modalidade + titulo->GetNossoNumero();
  calc.Calcular();
  // Subtraction from 11 serves remainders 2 to 9: remainder 4 gives "7". Remainder 0 would give 11
  // and is written "1", the same digit that remainder 10 yields; remainder 1 would give 10 and is
  // written "0".
  if (calc.Resto == 0 || calc.Resto == 10) return "1";
  if (calc.Resto == 1) return "0";
  return std::to_string(11 - calc.Resto);
}

// The reasons of a kind, else the code in two digits (a longer code keeps
// its first two) and " - Outros Motivos".
std::string TVozuBancoBic::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // The table is searched with two-character text, so reason 5 is looked up as "05"; when it is
  // not found the answer is "05 - Outros Motivos".
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, tipo, ZerosEsquerda(motivo, 2));
  if (m != nullptr) return std::string(m->Texto);
  return Poem_Zeros(static_cast<int64_t>(motivo), 2) + " - Outros Motivos";
}

// Four digits of agency, 13 of full number, seven of account and a closing zero make 25 positions,
// which holds only if the parts in NossoNumeroCompleto have full width. Account "12345678" keeps
// its last seven digits, "2345678"; a shorter one gets zeros on the left.
std::string TVozuBancoBic::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), 4, '0') + NossoNumeroCompleto(titulo) +
         PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

// Uses the parts of NossoNumeroCompleto in the same order, as the digit is calculated over that
// string: a change to one must be made in the other. The example there prints as "09/23456000001-"
// and the digit.
std::string TVozuBancoBic::FormataNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return titulo->Carteira() + "/" + ParModalidade(c->Modalidade) + c->CodigoCedente + titulo->GetNossoNumero() + "-" +
         DigitoNossoNumero(titulo);
}

std::string TVozuBancoBic::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// Has to run before the details, which number themselves from the size of remessa. Bank, bank
// name, version and system are not passed because the layout holds their values.
void TVozuBancoBic::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(LayoutHeader400Bic(), 400,
                                                         {
                                                             {"CodigoTransmissao", c->CodigoTransmissao},
                                                             {"Modalidade", c->Modalidade},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

// Appends two records, the title and then the payer with the guarantor. The second is written even
// when there is no guarantor.
void TVozuBancoBic::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();

  std::string tipoCedente = "  ";
  if (c->TipoInscricao() == TVozuPessoaCedente::pFisica) tipoCedente = "01";
  if (c->TipoInscricao() == TVozuPessoaCedente::pJuridica) tipoCedente = "02";
  // Both inscriptions fill 15 positions: a CNPJ of 14 gets one zero on the left, a CPF of 11 gets
  // four.
  const std::string cnpjCedente = PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 15, '0');
  // A title the bank numbers has no digit yet.
  const std::string sequencia = titulo->GetNossoNumero();
  const bool semNossoNumero = NumeroOuZero(sequencia) == 0;
  // The "0" needs both conditions. A title the client issues gets a calculated digit even if its
  // sequence is zero.
  const std::string digito = c->ResponEmissao != TVozuResponEmissao::tbCliEmite && semNossoNumero
                                 ? std::string("0")
                                 : DigitoNossoNumeroRemessa(titulo);
  // Sequence "000123" and digit "4" give "0001234", which both records carry.
  const std::string numero = PadRight(sequencia + digito, 7);

  // Padding lets "9" and "09" match the same test below, where carteira 09 is sent as "4".
  const std::string carteira = PadLeft(Trim(titulo->Carteira()), 2, '0');
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // No protest when the date is unset or does not fall after the due date.
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento();
  // The order sets the priority. Two instructions, with "00" for an empty one, give way to "9999"
  // for occurrence 31, and a protest replaces either with "0700".
  std::string instrucoes = PadLeft(Trim(titulo->Instrucao1), 2, '0') + PadLeft(Trim(titulo->Instrucao2), 2, '0');
  if (ocorrencia == "31") instrucoes = "9999";
  if (protesto) instrucoes = "0700";
  std::string tipoSacado = "99";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;

  // The sequence is worked out before the append: with only the header present the size is 1 and
  // this record is number 2. Interest and fine go in hundredths, so a fine of 2 percent is sent as
  // 200 and dated the day after the due date. A protest five days after the due date fills
  // DiasProtesto with "05".
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      LayoutDetalhe400Bic(), 400,
      {
          {"TipoInscricao", tipoCedente},
          {"CNPJCPF", cnpjCedente},
          {"CodigoTransmissao", c->CodigoTransmissao},
          {"NossoNumero", numero},
          {"Carteira", carteira == "09" ? std::string("4") : carteira},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->SeuNumero},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", instrucoes},
          {"ValorMoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 15, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "3"},
          {"DataMulta", TValorCNAB::Data(titulo->Vencimento() + 1)},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"DiasProtesto",
           protesto ? Poem_Zeros(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()), 2) : std::string("  ")},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));

  // The kind of inscription follows from its digits: 14 give "02", any other count "01". Without a
  // guarantor's name the kind stays blank.
  const std::string avalista = OnlyNumber(a->CNPJCPF);
  std::string tipoAvalista = "  ";
  if (!Trim(a->NomeAvalista).empty()) tipoAvalista = avalista.size() == 14 ? "02" : "01";
  // The vector has grown by the first record, so the size is read again: after the header the
  // first title takes 2 and 3, the second 4 and 5.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kSacado400, 400,
                                                         {
                                                             {"TipoInscricao", tipoCedente},
                                                             {"CNPJCPF", cnpjCedente},
                                                             {"CodigoTransmissao", c->CodigoTransmissao},
                                                             {"NossoNumero", numero},
                                                             {"NomeSacado", s->NomeSacado},
                                                             {"TipoAvalista", tipoAvalista},
                                                             {"CNPJCPFAvalista", PadLeft(avalista, 15, '0')},
                                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                         })));
}

// Must be appended last: three titles after the header make seven records, so the trailer is
// number 8.
void TVozuBancoBic::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoBic::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

}  // namespace vero::boleto
