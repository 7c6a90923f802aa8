/*
 * Builds the barcode free field, the printed identifiers and the CNAB 400 remittance of bank 089,
 * and reads the bank's CNAB 400 returns. The constructor hands the occurrence tables and the
 * layouts to the base class. Each remittance record then joins a layout, the standard record plus
 * a list of differences, to values by field name. Header, details and trailer append to one vector
 * whose size gives the next sequence number, so they must run in that order. The return reader
 * checks the header first, then clears the shared title list and fills it again. Both CNAB 240
 * entry points throw.
 */
#include "boleto/banks/VozuBancoCredisan.h"

#include <cmath>

#include "boleto/banks/NomeRemessaBancos.h"
#include "boleto/banks/tabelas/VozuBancoCredisanOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;
using vero::rtl::Trim;

namespace {
// Each entry gives the first column, counted from 1, and the width. Agencia at 27 with width 4
// ends at 30, so its digit sits at 31, the account at 32 to 39, its digit at 40 and the agreement
// at 41 to 46. ProcessarRetorno400 reads these same columns by position, so a change here has to
// be weighed against that reader too.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("Servico"),
    TrocarCampo({"Identificacao", 1, 19, F::Texto, "01REMESSA01COBRANÇA"}),
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Texto}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Convenio", 41, 6, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "089"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "CREDISANCED"}),
    IncluirCampo({"NumeroRemessa", 101, 7, F::Numero}),
};
// The static is built on the first call only and lives until the program ends, so later headers
// reuse the same table.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Credisan", R::Header400, kDifHeader400};
  return t;
}

// Entries with a fifth member carry their own content, such as the bank number and the runs of
// zeros, and MontarDetalheRemessa400 passes no value for them. The others are filled by name. The
// address ends at 311 and the district starts at 312, so widening one means narrowing the other.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoCedente", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 22, 1, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Convenio", 32, 6, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 74, 1, F::Texto}),
    IncluirCampo({"Parcela", 75, 2, F::Numero}),
    IncluirCampo({"Zeros77", 77, 2, F::Numero, "00"}),
    IncluirCampo({"Avalista", 82, 1, F::Texto}),
    IncluirCampo({"CodigoCarteira", 83, 3, F::Texto}),
    IncluirCampo({"Zeros86", 86, 16, F::Numero, "0000000000000000"}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "089"}),
    IncluirCampo({"AgenciaCobradora", 143, 4, F::Numero}),
    IncluirCampo({"Zero147", 147, 1, F::Numero, "0"}),
    IncluirCampo({"Especie", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"TaxaJuros", 161, 6, F::Numero}),
    IncluirCampo({"TaxaMulta", 167, 6, F::Numero}),
    TrocarCampo({"EnderecoSacado", 275, 37, F::Texto}),
    TrocarCampo({"BairroSacado", 312, 15, F::Texto}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"Dias", 392, 2, F::Numero}),
};
// Reached in two ways, directly from MontarDetalheRemessa400 and as a function pointer in
// LayoutsCNAB, so both work from the same columns.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Credisan", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The fields the return reader takes; the header's are read by position.
constexpr TCampoCNAB kRetorno400[] = {
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 63, 11, F::Texto},
    {"Motivo", 81, 2, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"DataCredito", 176, 6, F::Data},
    {"ValorDespesaCobranca", 182, 7, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
};

// Holds functions rather than finished layouts, so a table is built only when its function is
// called. The lambda captures nothing, which lets it convert to the plain function pointer the
// structure can keep in a constant.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = [] { return TLayoutCNAB(kRetorno400); },
  };
  return kLayouts;
}

// The match is exact and case-sensitive: "DM" gives "01", while "dm", an empty kind or a kind
// already given as "01" falls through to "00".
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DR", "06"}, {"LC", "08"},
      {"WR", "09"}, {"CQ", "10"}, {"DS", "12"}, {"ND", "13"}, {"TM", "14"}, {"TS", "15"},
      {"FT", "18"}, {"AS", "20"}, {"ME", "21"}, {"PC", "22"}, {"OT", "99"},
  };
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return "00";
}

// A rate in ten-thousandths, halves to the even neighbour, so the field
// never holds a decimal separator.
int64_t TaxaDezMilesimos(double taxa) { return static_cast<int64_t>(std::nearbyint(taxa * 10000)); }

// Shared by the two CNAB 240 refusals.
const char* kNaoPermitido = "Não permitido para o layout deste banco.";
}  // namespace

// The caller owns the returned object and sees it through the base class; owner is handed on to
// the constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoCredisan(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoCredisan>(owner);
}

// Numero is what the return reader compares with columns 77 to 79 of the header, so "089" there
// reads as 89 and matches. TamanhoMaximoNossoNum is 7 in normal use, but ProcessarRetorno400
// changes it for the length of a read.
TVozuBancoCredisan::TVozuBancoCredisan(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasCredisan);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 89;
  Digito = 2;
  Nome = "CREDISANCED";
  TamanhoMaximoNossoNum = 7;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 1;
  CodigosMoraAceitos = "2";
}

// The pieces add up to the 25 digits of a barcode free field: 1 + 4 + 2 + 7 + 8 + 3. Carteira "1",
// agency "123", modality "2", account "45678", number "1234567" and instalment 1 give 1 0123 02
// 0045678 01234567 001. The widths are fixed by position, so a value wider than its piece does not
// fit.
std::string TVozuBancoCredisan::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PrimeiroOuPadrao(Trim(titulo->Carteira()), '0') + PadLeft(Trim(c->Agencia()), 4, '0') +
         PadLeft(Trim(c->Modalidade), 2, '0') + PadLeft(Trim(c->Conta()), 7, '0') +
         PadLeft(titulo->GetNossoNumero(), 8, '0') + Poem_Zeros(titulo->Parcela(), 3);
}

// Takes the remainder of the weighted sum itself, not 11 minus it. A sum of 130 leaves 9 and gives
// "9", 132 leaves 0 and gives "0", and 131 leaves 10, which has no single digit and becomes "X".
std::string TVozuBancoCredisan::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  // The calculator is a reference whose settings outlive this call, so the defaults are applied
  // first and the two weights after them. In the other order the defaults could replace the
  // weights.
  calc.CalculoPadrao();
  calc.PesoFinal = 2;
  calc.PesoInicial = 9;
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  const int resto = calc.Soma % 11;
  return resto == 10 ? "X" : std::to_string(resto);
}

// Goes from type to code, from code to number, and from number to the row of the return table. The
// result is empty both when the type has no code and when the table has no row for it, so callers
// get no error for an unknown type.
std::string TVozuBancoCredisan::DescricaoTipoOcorrencia(T tipo) {
  const std::string codigo = CodigoDoTipoOcorrencia(tipo);
  if (codigo.empty()) return {};
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetornoDoLayout(), static_cast<int>(NumeroOuZero(codigo)));
  return o != nullptr ? std::string(o->Texto) : std::string();
}

// Carteira "1", number "1234567" and a check digit of 5 print as "01 / 1234567-5".
std::string TVozuBancoCredisan::FormataNossoNumero(TVozuTitulo* titulo) {
  return FormataCarteira(titulo) + " / " + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// The account passes through a number to lose its leading zeros: agency "1234" with digit "5" and
// account "0012345" with digit "6" print as "1234-5/12345-6".
std::string TVozuBancoCredisan::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + std::to_string(NumeroOuZero(c->Conta())) + "-" +
         c->ContaDigito;
}

std::string TVozuBancoCredisan::FormataCarteira(TVozuTitulo* titulo) { return PadLeft(titulo->Carteira(), 2, '0'); }

void TVozuBancoCredisan::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The agency column has four places, so a longer agency keeps its last four characters: "01234"
  // goes as "1234".
  const std::string& agencia = c->Agencia();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", agencia.size() > 4 ? agencia.substr(agencia.size() - 4) : agencia},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
          {"Conta", PadLeft(c->Conta(), 8, '0')},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"Convenio", PadLeft(Trim(c->Convenio), 6, '0')},
          {"NomeCedente", c->Nome},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
          {"NumeroRemessa", static_cast<int64_t>(numeroRemessa)},
      })));
}

// Refuses before composing anything, so no partial record comes back.
std::string TVozuBancoCredisan::MontarHeaderRemessa240(int) { throw vero::rtl::Exception(kNaoPermitido); }

// Appends one detail record. The three checks come before any text is composed, so a refused title
// leaves the vector, and with it the sequence numbers, as they were.
void TVozuBancoCredisan::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  // The record has a rate column for interest but none that says what kind of interest it is, so
  // any other kind would be written as if it were a monthly rate.
  if (titulo->CodigoMoraJuros != TVozuCodigoJuros::cjTaxaMensal && titulo->CodigoMoraJuros != TVozuCodigoJuros::cjIsento)
    throw vero::rtl::Exception("Permitido somente Taxa Juros Mensal");
  if (titulo->CodigoMulta != TVozuCodigoMulta::cmPercentual && titulo->CodigoMulta != TVozuCodigoMulta::cmIsento)
    throw vero::rtl::Exception("Permitido somente Taxa (Percentual) Multa Mensal");
  // A separate check, because the fixed-value flag is stored apart from CodigoMulta and would
  // otherwise pass with a percentage code.
  if (titulo->MultaValorFixo) throw vero::rtl::Exception("Permitido somente Taxa Multa Mensal");

  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // Who issues the boleto decides three fields together. The client's own issue sends the real
  // number, its digit and code "109"; otherwise the number is eleven zeros, the digit is blank and
  // the code is "112".
  const bool clienteEmite = c->ResponEmissao == TVozuResponEmissao::tbCliEmite;
  const std::string nosso = clienteEmite ? titulo->GetNossoNumero() : "00000000000";
  const std::string digito = clienteEmite ? DigitoNossoNumero(titulo) : " ";
  // The first message line wins, even over a guarantor; an empty first line gives way to the
  // guarantor without looking at later lines. The name is cut so that the text fits the 40 columns
  // with an unpunctuated document: 21 + 5 for " CNPJ" + 14, or 25 + 4 for " CPF" + 11.
  std::string mensagem;
  if (!titulo->Mensagem.empty() && !titulo->Mensagem.front().empty())
    mensagem = titulo->Mensagem.front();
  else if (!a->CNPJCPF.empty())
    mensagem = a->Pessoa == TVozuPessoa::pJuridica ? LeftStrNativeString(a->NomeAvalista, 21) + " CNPJ" + a->CNPJCPF
                                                   : LeftStrNativeString(a->NomeAvalista, 25) + " CPF" + a->CNPJCPF;
  // A discount date counts only with a positive discount and a date after 1 January 2000.
  // Otherwise it becomes 0, which is written below as "000000".
  const vero::rtl::TDateTime desconto =
      titulo->ValorDesconto.Raw() > 0 && titulo->DataDesconto > vero::rtl::EncodeDate(2000, 1, 1) ? titulo->DataDesconto
                                                                                                  : 0;
  const std::string pessoa =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "00";
  // Rates go in ten-thousandths, so 1.5 is written as 15000 and six columns reach 99.9999. The
  // single Dias column takes the days to negativation when above zero, else those to protest. The
  // sequence is read before the record is appended: after the header alone the size is 1 and this
  // detail is number 2.
  remessa.push_back(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoCedente", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, ' ')},
          {"Convenio", Trim(c->Convenio)},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", PadLeft(nosso, 11, '0')},
          {"DigitoNossoNumero", digito},
          {"Parcela", static_cast<int64_t>(titulo->Parcela())},
          {"Avalista", a->CNPJCPF.empty() ? " " : "A"},
          {"CodigoCarteira", clienteEmite ? "109" : "112"},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia",
           CodigoRemessaDoTipo(kCodigosDetalheCredisan, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", c->Agencia()},
          {"Especie", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", Trim(titulo->Instrucao1)},
          {"Instrucao2", Trim(titulo->Instrucao2)},
          {"TaxaJuros", TaxaDezMilesimos(titulo->ValorMoraJuros)},
          {"TaxaMulta", TaxaDezMilesimos(titulo->PercentualMulta)},
          {"DataDesconto", desconto > 0 ? TValorCNAB::Data(desconto) : TValorCNAB("000000")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Trim(s->Logradouro) + ", " + Trim(s->Numero) + ", " + Trim(s->Complemento)},
          {"BairroSacado", Trim(s->Bairro)},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"Mensagem", mensagem},
          {"Dias", static_cast<int64_t>(titulo->DiasDeNegativacao() > 0 ? titulo->DiasDeNegativacao()
                                                                        : titulo->DiasDeProtesto())},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      }));
}

// Uses the standard record with no differences and fills only the sequence: a header and three
// details make this record number 5.
void TVozuBancoCredisan::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

void TVozuBancoCredisan::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // Remembers the maximum length before the next line changes it and puts it back on leaving the
  // method, also through an exception. It has to be declared before that assignment, or it would
  // remember 11.
  TRestaurarTamanhoNossoNum restaurar{*this, TamanhoMaximoNossoNum};
  TamanhoMaximoNossoNum = 11;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty return stops here, since at throws std::out_of_range.
  const std::string& l0 = retorno.at(0);
  // The default of -1 makes a non-numeric field differ from the bank's number, so such a file is
  // refused too.
  if (NumeroOuPadrao(CampoLinha(l0, 77, 79), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(CampoLinha(l0, 101, 107)));
  boleto->DataArquivo = DataRetornoCNAB(l0, 95);
  const std::string nome = Trim(CampoLinha(l0, 47, 76));
  const std::string agencia = Trim(CampoLinha(l0, 27, 30));
  const std::string agenciaDigito = CampoLinha(l0, 31, 31);
  const std::string conta = Trim(CampoLinha(l0, 32, 39));
  const std::string contaDigito = CampoLinha(l0, 40, 40);
  const std::string convenio = CampoLinha(l0, 41, 46);
  // Runs before the assignor is overwritten and the list cleared, so an exception raised here
  // leaves both as they were. The file number and date have already been stored by then.
  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->Convenio = convenio;
  }
  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB d = kRetorno400;
  // Skips the header at 0 and the last line: five lines are read from 1 to 3, and a file of one or
  // two lines yields no titles.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    const std::string tipoRegistro = CampoLinha(linha, 1, 1);
    if (tipoRegistro != "1" && tipoRegistro != "7") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const int codigo = static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha));
    const T tipo = TipoOcorrenciaDoCodigo(codigo);
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    // These codes also record a settlement, kept as the two characters of the file so that "06"
    // retains its zero.
    if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 || codigo == 46) {
      titulo->CodigoLiquidacao = CampoLinha(linha, 109, 110);
      titulo->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(tipo);
    }
    // Codes 5 to 8 pass both this test and the one above. The reason and its description are
    // appended together, so equal positions in the two lists belong to each other.
    if ((codigo >= 2 && codigo <= 10) || codigo == 85 || codigo == 86) {
      const std::string motivo = LerCampoCNAB(d, "Motivo", linha);
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
    }
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    titulo->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    // This field is a double, unlike the Currency amounts around it, so the cents are divided
    // here: "0000000000150" becomes 1.5.
    titulo->ValorMoraJuros = NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    // The maximum length is set to match the columns taken before the number is stored: ten
    // characters from 63 to 72 here, eleven from 63 to 73 in the other branch. The guard at the
    // top puts the bank's own length back.
    if (boleto->LerNossoNumeroCompleto) {
      TamanhoMaximoNossoNum = 10;
      titulo->SetNossoNumero(CampoLinha(linha, 63, 72));
    } else {
      titulo->SetNossoNumero(CampoLinha(linha, 63, 73));
    }
    // An all-zero credit date means none, and the title's date is left untouched.
    if (LerNumeroCNAB(d, "DataCredito", linha) != 0) titulo->DataCredito = LerDataCNAB(d, "DataCredito", linha);
  }
}

void TVozuBancoCredisan::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception(kNaoPermitido);
}

// The first name goes without a counter; past the counter's digits every
// name would repeat, so the search stops there.
std::string TVozuBancoCredisan::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  // A name set by the caller is used as it stands, with no counter and no search for a free one.
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const TVozuCedente* c = Cedente();
  const vero::rtl::TDateTime hoje = vero::rtl::Now();
  // Account 1234567 with digit 8 on 5 March 2024 gives "001234567" + "8" + "05032024", so files of
  // one account and day share a stem.
  const std::string radical =
      PadLeft(c->Conta(), 9, '0') + PrimeiroOuPadrao(c->ContaDigito, '0') + FormatarData("ddmmyyyy", hoje);
  const int digitos = std::min(DigitosSequenciaRemessa, 6);
  // Becomes ten to the number of digits: two digits give 100, so the last counter tried is 99.
  // With no digits it stays 1 and only the plain name is tried.
  int ultimo = 1;
  for (int i = 0; i < digitos; ++i) ultimo *= 10;
  // With two digits, counter 0 adds nothing to the stem and counter 7 adds "07".
  return NomeRemessaLivre(
      boleto->DirArqRemessa,
      [&](int n) { return radical + (n == 0 ? std::string() : Poem_Zeros(n, digitos)) + ".REM"; }, 0, ultimo - 1,
      FormatarData("dd/mm/yyyy", hoje));
}

}  // namespace vero::boleto
