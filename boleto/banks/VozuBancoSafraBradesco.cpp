/*
 * Issues and reads bank slips for an account at bank 422 whose collection runs through bank 237,
 * so barcode and number follow 237 while the CNAB 400 files identify 422. Record layouts are
 * tables of differences over a standard pattern, and the constructor hands them to the base with
 * the occurrence tables. A remittance is written in order: header, one detail per title, trailer;
 * the header resets the count and total that the details build up and the trailer writes. The
 * return path checks bank, account and company code before it rebuilds the list of titles. CNAB
 * 240 detail records are refused with an exception.
 */
#include "boleto/banks/VozuBancoSafraBradesco.h"

#include "boleto/banks/VozuBancoBradesco.h"
#include "boleto/banks/tabelas/VozuBancoSafraBradescoOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Safra-Bradesco";

// Each entry gives name, first position (counted from 1), width, format and, where present, a
// fixed value. The remittance number fills 392 to 394, and the trailer and detail tables keep it
// at the same place.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 14, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "422"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO SAFRA"}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Removed fields free columns that the added ones reuse, so check neighbours before changing a
// width. For instance 193 to 205 become thirteen zeros, and DataMulta (206 to 211),
// PercentualMulta (212 to 215) and Abatimento (216 to 218) then follow without a gap.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("NumeroDocumento"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    TrocarCampo({"SeuNumero", 111, 10, F::Texto}),
    TrocarCampo({"BairroSacado", 315, 10, F::Texto}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 14, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 9, F::Numero}),
    IncluirCampo({"Zero102", 102, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros103", 103, 2, F::Numero, "00"}),
    IncluirCampo({"DiasProtesto", 106, 2, F::Numero}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Numero}),
    IncluirCampo({"BancoCobranca", 140, 3, F::Numero, "237"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Texto}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"Zeros193", 193, 13, F::Numero, "0"}),
    IncluirCampo({"DataMulta", 206, 6, F::Data}),
    IncluirCampo({"PercentualMulta", 212, 4, F::Numero}),
    IncluirCampo({"Abatimento", 216, 3, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"BancoRemessa", 389, 3, F::Numero, "422"}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The three fields are contiguous: 369 to 376, 377 to 391 and 392 to 394. Widening one would
// overlap the next.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    IncluirCampo({"QtdeTitulos", 369, 8, F::Numero}),
    IncluirCampo({"ValorTotal", 377, 15, F::Numero}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Trailer400, kDifTrailer400};
  return t;
}

// The return header: the company code holds branch (its first four),
// account (from its sixth) and account digit (its last).
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    TrocarCampo({"CodigoCedente", 27, 14, F::Texto}),
    TrocarCampo({"NumeroArquivo", 392, 3, F::Numero}),
};
// Not part of the table given to the base; ProcessarRetorno400 asks for this layout directly. The
// company code is read as text because its parts are cut out by position.
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// Read as text so that leading zeros survive: the reason is kept on the title as its three
// characters, and the nosso número as its nine.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 9, F::Texto}),
    IncluirCampo({"Motivo", 105, 3, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Two-digit year of the document date. It enters the check digit, the free field and the printed
// number, so changing DataDocumento after a slip is issued changes all three.
std::string Ano(TVozuTitulo* titulo) { return FormatarData("yy", titulo->DataDocumento); }

// A ddmmyy return date rebuilt with its separators; a field that makes no
// date stops the reading, as a date conversion does.
TDateTime DataRetorno(const std::string& campo) {
  // "150324" becomes "15/03/24" before conversion. Callers must filter out fields that may
  // legitimately hold no date.
  return TextoParaDataHora(campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4, 2), "DD/MM/YY");
}

// Matches without regard to case, so "dm" gives "01". Anything outside the table is returned
// unchanged, which lets a title carry the bank's numeric code directly.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"},
  };
  const std::string maiusculas = vero::rtl::UpperCase(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (maiusculas == sigla) return std::string(codigo);
  return especie;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSafraBradesco(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSafraBradesco>(owner);
}

TVozuBancoSafraBradesco::TVozuBancoSafraBradesco(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasSafraBradesco);
  // Numero is the collecting bank, also written as BancoCobranca in the details;
  // NumeroCorrespondente is the one the return header must show. Swapping them would make
  // ProcessarRetorno400 reject its own files.
  Numero = 237;
  Digito = 2;
  Nome = "Banco Safra";
  TamanhoMaximoNossoNum = 9;
  // The branch and account sizes also set how many characters ProcessarRetorno400 cuts from the
  // company code, so they are tied to the file layout.
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  NumeroCorrespondente = 422;
}

// The digit covers carteira, year and number together, not the number alone: carteira "09", a 2024
// document and "000000001" give "0924000000001". The calculator supplies only the remainder;
// DigitoDoResto turns it into the character, so both bank classes share one rule.
std::string TVozuBancoSafraBradesco::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = titulo->Carteira() + Ano(titulo) + titulo->GetNossoNumero();
  calc.Calcular();
  return TVozuBancoBradesco::DigitoDoResto(calc.Resto);
}

// Carteira and number as stored are brought to their widths, so the field
// keeps 25 digits.
std::string TVozuBancoSafraBradesco::ComporCampoLivre(TVozuTitulo* titulo) {
  // The widths are 4 + 2 + 2 + 9 + 7 + 1 = 25. Branch 1234, carteira 9, year 24, number 1 and
  // account 567 give "1234", "09", "24", "000000001", "0000567" and the closing "0". A longer
  // account keeps its last seven characters.
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyCPFCNPJAlphaNum(c->Agencia()), 4, '0') + PadLeft(titulo->Carteira(), 2, '0') + Ano(titulo) +
         PadLeft(titulo->GetNossoNumero(), 9, '0') + PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

// Prints as "09/24 000000001-" followed by the digit. The year shown is the one used in the digit,
// so the printed number can be checked against it.
std::string TVozuBancoSafraBradesco::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + Ano(titulo) + " " + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoSafraBradesco::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// The occurrence type is ignored: the lookup is made under the refused-entry list whatever the
// title's occurrence. The number is padded first because the table is keyed by three digits, so 7
// is searched as "007" and, if not found, reads "007 - Outros Motivos".
std::string TVozuBancoSafraBradesco::DescricaoMotivoRejeicao(TVozuTipoOcorrencia, int motivo) {
  const std::string codigo = ZerosEsquerda(motivo, 3);
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, T::toRetornoRegistroRecusado, codigo);
  return m != nullptr ? std::string(m->Texto) : codigo + " - Outros Motivos";
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoSafraBradesco::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// Must run before the details: it clears the totals of the previous remittance and stores the
// number that details and trailer repeat.
void TVozuBancoSafraBradesco::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  QtdeTitulos400 = 0;
  TotalRemessa400 = 0;
  NumeroRemessa = numeroRemessa;
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

void TVozuBancoSafraBradesco::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // "03" stands for a payer that is neither a natural nor a legal person.
  std::string pagador = "03";
  if (s->Pessoa == TVozuPessoa::pFisica) pagador = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) pagador = "02";
  std::string diasProtesto = "00";
  // Days to protest are sent only when the second instruction is "10" and the protest date falls
  // after the due date; otherwise the field stays "00". Due on the 10th with protest on the 15th
  // gives 5.
  if (vero::rtl::UpperCase(titulo->Instrucao2) == "10" && titulo->DataProtesto() > 0 &&
      titulo->DataProtesto() > titulo->Vencimento())
    diasProtesto = std::to_string(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()));
  // A characteristic without a code writes the field's zero.
  std::string carac = "0";
  if (titulo->CaracTitulo == TVozuCaracTitulo::tcSimples) carac = "1";
  if (titulo->CaracTitulo == TVozuCaracTitulo::tcVinculada) carac = "2";

  // The sequence comes from the lines already in the vector, so it must hold exactly one entry per
  // record: with only the header present, the first title gets 2. The branch and its digit are
  // filled with zeros on the right, so "1234" without a digit is sent as "12340"; a short CEP is
  // filled the same way.
  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", pagador},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", c->CodigoCedente},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DiasProtesto", diasProtesto},
          {"CaracTitulo", carac},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"SeuNumero", titulo->SeuNumero},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", PadRight(c->Agencia() + c->AgenciaDigito, 5, '0')},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", titulo->Instrucao1},
          {"Instrucao2", titulo->Instrucao2},
          {"MoraJuros", std::to_string(CentesimosParCNAB(titulo->ValorMoraJuros))},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"DataMulta", TValorCNAB::Data(titulo->DataMulta)},
          {"PercentualMulta", std::to_string(CentesimosParCNAB(titulo->PercentualMulta))},
          // Cut to its first three digits, as the bank's field takes it.
          {"Abatimento", std::to_string((titulo->ValorAbatimento.Raw() + 50) / 100)},
          {"TipoSacado", pagador},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", PadRight(OnlyCPFCNPJAlphaNum(s->CEP), 8, '0')},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->NomeAvalista()},
          {"NumeroRemessa", NumeroRemessa},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  // Totals are updated only after the record is built, so a title whose record throws is not
  // counted in the trailer.
  TotalRemessa400 += titulo->ValorDocumento().ToDouble();
  ++QtdeTitulos400;
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuBancoSafraBradesco::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // After a header and two titles of 100.00 and 50.50, this writes a count of 2, a total of 15050
  // in cents and sequence 4.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Trailer400(), 400,
                                                         {
                                                             {"QtdeTitulos", QtdeTitulos400},
                                                             {"ValorTotal", CentesimosParCNAB(TotalRemessa400)},
                                                             {"NumeroRemessa", NumeroRemessa},
                                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                         })));
}

// The header checks come before the beneficiary is changed or the title list cleared, so a file
// for another bank or account leaves both as they were. The file number and date are already set
// by the time the account is checked.
void TVozuBancoSafraBradesco::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty file throws here, while a file with only a header goes on with an empty second line.
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = HeaderRetorno400(), d = DetalheRetorno400();
  // The fallback of -1 makes a bank field that holds no number fail the comparison too.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != NumeroCorrespondente)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + " não é um arquivo de retorno do " + Nome);

  // Kept untrimmed for the cuts below, since trimming would shift the positions.
  const std::string campoEmpresa = LerCampoCNAB(h, "CodigoCedente", l0);
  const std::string codigoEmpresa = Trim(campoEmpresa);
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = Trim(campoEmpresa.substr(0, static_cast<size_t>(TamanhoAgencia)));
  // Offsets count from 0: in "12340056789012" the branch is "1234", the account "0567890" and the
  // digit "2". Offsets 4 and 12 are not read.
  const std::string conta = Trim(campoEmpresa.substr(5, static_cast<size_t>(TamanhoConta)));
  const std::string contaDigito = Trim(campoEmpresa.substr(13, 1));
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataGravacao", l0));

  // The beneficiary's registration is taken from the first line after the header.
  const bool pessoaFisica = LerNumeroCNAB(d, "TipoInscricao", l1) == 1;
  const std::string inscricao = LerCampoCNAB(d, "CNPJCPF", l1);
  // An eleven-digit CPF sits right-aligned in fourteen positions, so its three leading fillers are
  // dropped: "00011122233344" becomes "11122233344".
  const std::string cnpjcpf = pessoaFisica ? inscricao.substr(3) : inscricao;
  ConfereCedenteRetorno(agencia, conta, "", false);
  // The stored code is padded to the field's fourteen digits before comparing. With
  // LeCedenteRetorno set the check is skipped, because the file's own data then replaces the
  // beneficiary's below.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 14, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido.");
  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->SetCNPJCPF(cnpjcpf);
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
  }

  boleto->ListadeBoletos()->Clear();
  // Starts after the header and stops before the last line, the trailer. Writing the bound as i +
  // 1 avoids subtracting from an unsigned size. Lines of a type other than "1" are passed over.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", linha) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const int ocorrencia = static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const std::string motivo = LerCampoCNAB(d, "Motivo", linha);
    // Zeros or blanks mean no reason. Code and description are pushed together so that both lists
    // keep the same index.
    if (NumeroOuZero(motivo) > 0) {
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(motivo))));
    }
    // This date is required: one that cannot be read ends the whole reading, leaving the titles
    // created so far on the list.
    titulo->DataOcorrencia = DataRetorno(LerCampoCNAB(d, "DataOcorrencia", linha));
    const std::string vencimento = LerCampoCNAB(d, "Vencimento", linha);
    // A day of "00" marks a title without a due date, which is then left unset instead of failing
    // in the conversion.
    if (vencimento.substr(0, 2) != "00") titulo->SetVencimento(DataRetorno(vencimento));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", linha).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", linha);
    const std::string credito = LerCampoCNAB(d, "DataCredito", linha);
    // The credit date is zero until money is credited, so only a nonzero field is converted.
    if (NumeroOuZero(credito) != 0) titulo->DataCredito = DataRetorno(credito);
  }
}

}  // namespace vero::boleto
