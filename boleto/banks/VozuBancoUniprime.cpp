/*
 * Writes CNAB 400 remittances for bank 99, composes the barcode and nosso número of its titles,
 * and reads the bank's CNAB 400 and CNAB 240 returns back into titles. Field tables at the top
 * describe each record as differences from a standard; the constructor registers them with the
 * base class, and the methods read or write by field name. On the way out, header, details and
 * trailer are appended in that order to one list whose length gives the sequence numbers. On the
 * way in, a reader checks bank and assignor first, then clears the title list and refills it line
 * by line.
 */
#include "boleto/banks/VozuBancoUniprime.h"

#include "boleto/banks/tabelas/VozuBancoUniprimeOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// The file number takes seven positions, 111 to 117, directly after the two of "MX".
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"Banco", 77, 3, F::Numero, "099"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "UNIPRIME"}),
    IncluirCampo({"Sistema", 109, 2, F::Texto, "MX"}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Uniprime", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Bairro, cidade and UF are removed because the address field carries them joined to the street.
// The space from 335 to 394 goes to a 60-character message instead, ending just before the
// sequence number at 395. The agency takes five digits here, 25 to 29, so the account still starts
// at 30.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"ValorMoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"Zeros63", 63, 3, F::Numero, "000"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"ValorDescontoDiario", 83, 10, F::Numero}),
    IncluirCampo({"EmissaoBoleto", 93, 1, F::Numero}),
    IncluirCampo({"Fixo106", 106, 1, F::Numero, "2"}),
    IncluirCampo({"Zeros140", 140, 8, F::Numero, "00000000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Aceite", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucao", 157, 4, F::Texto}),
    IncluirCampo({"Mensagem", 335, 60, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  // Held in a static so that the merge with the standard record happens on the first call and
  // later titles reuse it.
  static const TLayoutBancoCNAB t{"Uniprime", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record has no standard.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem1", 2, 80, F::Texto},
    {"Mensagem2", 82, 80, F::Texto},
    {"Mensagem3", 162, 80, F::Texto},
    {"Mensagem4", 242, 80, F::Texto},
    {"", 322, 45, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// The table above covers positions 1 to 400 without a gap; for example the unnamed filler starts
// at 322 and its 45 positions lead to the carteira at 367. A change of width has to be made up
// elsewhere in the table.
TLayoutCNAB Mensagem400() { return kMensagem400; }
TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

// These fields are read as text, so leading zeros survive in the account and the nosso número. The
// agency is four characters from 26 here, while the remittance writes five digits from 25.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"Carteira", 22, 3, F::Texto}),
    IncluirCampo({"Agencia", 26, 4, F::Texto}),
    IncluirCampo({"Conta", 30, 7, F::Texto}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{"Uniprime", TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Narrows the nosso número of segment T to eleven characters, the size the constructor sets as
// this bank's maximum.
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    TrocarCampo({"NossoNumero", 38, 11, F::Texto}),
};
TLayoutCNAB SegmentoT() {
  static const TLayoutBancoCNAB t{"Uniprime", TRegistroPadraoCNAB::SegmentoT, kDifSegmentoT};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  // The CNAB 240 header and segment U are not named here, although the 240 reader asks the base
  // for them too. Members left out keep their default.
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoT = &SegmentoT,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &Mensagem400,
      .Trailer400 = &Trailer400,
      .Retorno400 = &Retorno400,
  };
  return kLayouts;
}

// Occurrences missing from this list are sent as "01" by the lookup below, so a new instruction
// type must be added here or it goes out under that code.
constexpr std::pair<T, std::string_view> kOcorrenciasDetalhe[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaProtestoFinsFalimentares, "03"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaAlterarControleParticipante, "07"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaAlterarValorTitulo, "20"},
    {T::toRemessaTransferenciaCarteira, "23"},
    {T::toRemessaDevTransferenciaCarteira, "24"},
    {T::toRemessaOutrasOcorrencias, "31"},
};

constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"},
};

// The next record's number is the list length plus one, padded to six digits: with only the header
// present, 1 + 1 gives "000002". It has to be called before the record is appended.
std::string Sequencia(const std::vector<std::string>& remessa, int a) {
  return IntToStrZero(static_cast<int64_t>(remessa.size()) + a, 6);
}

// A field read strictly as a whole number: a text that is none stops the read.
int InteiroEstrito(const std::string& texto) { return vero::rtl::StrToInt(texto); }

// Codes and descriptions live in two parallel lists. Adding to both in one place keeps entry n of
// one matched with entry n of the other.
void Motivo(TVozuTitulo* titulo, const std::string& codigo, const std::string& texto) {
  titulo->MotivoRejeicaoComando.push_back(codigo);
  titulo->DescricaoMotivoRejeicaoComando.push_back(texto);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoUniprime(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoUniprime>(owner);
}

TVozuBancoUniprime::TVozuBancoUniprime(TVozuBanco* owner) : TVozuBancoClass(owner) {
  // The occurrence tables serve both return readers: they turn a code into a type, and a type and
  // reason into a text. Without them and the layouts registered next, the inherited lookups would
  // not use this bank's data.
  DefinirTabelasOcorrencia(kOcorrenciasUniprime);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 10;
  Nome = "Uniprime";
  // Both return readers compare this number with the bank field of the file, and the barcode
  // writes it padded to three digits as "099".
  Numero = 99;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// Modulo 11 over carteira and nosso número together, so a change to either changes the digit. The
// calculator is a shared object: the standard settings are loaded first and the final weight is
// then set to 7, so that this value is the one in force.
std::string TVozuBancoUniprime::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = titulo->Carteira() + titulo->GetNossoNumero();
  calc.Calcular();
  // The digit is 11 minus the remainder: a remainder of 3 gives 8. Remainder 1 would give 10,
  // which does not fit one position, and becomes "P"; remainder 0 would give 11 and becomes "0".
  // The result can therefore be a letter, and the fields that hold it are text.
  if (calc.Resto == 1) return "P";
  return calc.Resto == 0 ? std::string("0") : std::to_string(11 - calc.Resto);
}

// The digit is worked out again on each call and not stored, so the printed number follows any
// change to the title's carteira or number.
std::string TVozuBancoUniprime::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoUniprime::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// With a carteira of 2 and a nosso número of 11 characters this makes 4 + 2 + 11 + 7 + 1 = 25.
// Those two are taken as they stand, without padding, so their length is the title's
// responsibility; the account is cut to its last seven characters or filled with zeros.
std::string TVozuBancoUniprime::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() + titulo->GetNossoNumero() +
         PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

std::string TVozuBancoUniprime::ComporCodigoBarras(TVozuTitulo* titulo) {
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             IntToStrZero(CentavosParCNAB(titulo->ValorDocumento()), 10) + ComporCampoLivre(titulo);
  // A carteira or account of another length would shift every field after it.
  return InserirDigitoCodigoBarras(codigo);
}

std::string TVozuBancoUniprime::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  if (motivo >= 0) {
    // The reason is looked up without leading zeros, so reason 2 is searched as "2", and under the
    // occurrence type, since the same number can mean different things for different occurrences.
    // The 240 reader goes through this same table.
    const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, tipo, std::to_string(motivo));
    if (m != nullptr) return std::string(m->Texto);
  }
  // Reached for a negative number or one the table lacks. The number stays visible in the text: 7
  // becomes "07 - Outros Motivos".
  return IntToStrZero(motivo, 2) + " - Outros Motivos";
}

std::string TVozuBancoUniprime::CodigoOcorrenciaDetalhe(TVozuTipoOcorrencia tipo) {
  for (const auto& [t, codigo] : kOcorrenciasDetalhe)
    if (t == tipo) return std::string(codigo);
  return "01";
}

std::string TVozuBancoUniprime::CodigoEspecie(const std::string& especie) {
  const std::string e = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (e == sigla) return std::string(codigo);
  // The untrimmed original is returned when no abbreviation matches, which lets a title that
  // already holds a two-digit code pass through. The comparison is case-sensitive, so "dm" does
  // not match "DM".
  return especie;
}

// Has to be the first record appended, because the details count the entries already in the list
// for their own numbers. The recording date is the moment of the call, so two runs on different
// days give different headers.
void TVozuBancoUniprime::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                      {
                                                          {"CodigoCedente", c->CodigoCedente},
                                                          {"NomeCedente", c->Nome},
                                                          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                          {"NumeroRemessa", numeroRemessa},
                                                      })));
}

void TVozuBancoUniprime::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();

  std::string nossoNumero = titulo->GetNossoNumero();
  std::string digito;
  const std::string n = PadLeft(OnlyNumber(nossoNumero), 11, '0');
  // When the bank issues the boleto and the title's number is empty or all zeros, eleven zeros go
  // out with digit "0", with no modulo-11 calculation.
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite && n == std::string(11, '0')) {
    nossoNumero = n;
    digito = "0";
  } else {
    digito = DigitoNossoNumero(titulo);
  }
  // A title without a number also gets digit "0" when the bank is not the issuer, replacing the
  // digit just computed from the carteira alone.
  if (titulo->GetNossoNumero().empty()) digito = "0";

  // The carteira, agency and account pass through an integer and come back at the exact width of
  // their fields: "9" becomes "009" and agency "1234" becomes "01234". Text that does not convert
  // becomes zeros. The same strings go into the message record, so both records name the same
  // account.
  const std::string carteira = IntToStrZero(vero::rtl::StrToIntDef(Trim(titulo->Carteira()), 0), 3);
  const std::string agencia = IntToStrZero(vero::rtl::StrToInt64Def(OnlyNumber(c->Agencia()), 0), 5);
  const std::string conta = IntToStrZero(vero::rtl::StrToInt64Def(OnlyNumber(c->Conta()), 0), 7);
  const std::string ocorrencia = CodigoOcorrenciaDetalhe(titulo->OcorrenciaOriginal()->Tipo);

  std::string instrucao;
  // The four positions hold two codes of two digits, and the first case that applies wins. A
  // protest date after the due date gives "06" and the days between them, so five days make
  // "0605". Next, occurrence "31" gives "9999". Otherwise the title's two instructions are padded,
  // and "6" with an empty second one becomes "0600".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento())
    instrucao = "06" + IntToStrZero(DiasEntre(titulo->Vencimento(), titulo->DataProtesto()), 2);
  else if (ocorrencia == "31")
    instrucao = "9999";
  else
    instrucao = PadLeft(Trim(titulo->Instrucao1), 2, '0') + PadLeft(Trim(titulo->Instrucao2), 2, '0');

  // The value "99" stands unless the payer is a natural person ("01") or a company ("02").
  std::string tipoSacado = "99";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";

  // Only the first message line fits in the detail; the following ones go to the message record
  // further down. The check for an empty list keeps the index valid.
  const std::string mensagem1 = titulo->Mensagem.empty() ? std::string() : titulo->Mensagem[0];
  // A discount date before 2000 counts as not set and is replaced by zero.
  const TDateTime dataDesconto =
      titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? TDateTime(0) : titulo->DataDesconto;

  // The fields are matched by name with the layout, so their order here does not matter, but each
  // name must exist in the table. The payer's bairro, cidade and UF are joined into the address
  // because this layout has no fields of their own for them.
  std::string texto = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", carteira},
          {"Agencia", agencia},
          {"Conta", conta},
          {"ContaDigito", c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"ValorDescontoDiario", CentavosParCNAB(titulo->ValorDescontoDiario)},
          {"EmissaoBoleto", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao", instrucao},
          {"ValorMoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero + " " + s->Bairro + " " + s->Cidade + " " + s->UF},
          {"CEPSacado", s->CEP},
          {"Mensagem", mensagem1},
          {"Sequencia", Sequencia(remessa, 1)},
      });
  remessa.push_back(MaiusculasRemessa(texto));
  // A title with no message or a single line is complete with the detail record. From the second
  // line on, a message record follows, holding lines two to five; further lines are not sent.
  if (titulo->Mensagem.size() < 2) return;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Mensagem400(), 400,
      {
          {"Mensagem1", LinhaOuVazia(titulo->Mensagem, 1)},
          {"Mensagem2", LinhaOuVazia(titulo->Mensagem, 2)},
          {"Mensagem3", LinhaOuVazia(titulo->Mensagem, 3)},
          {"Mensagem4", LinhaOuVazia(titulo->Mensagem, 4)},
          {"Carteira", carteira},
          {"Agencia", agencia},
          {"Conta", conta},
          {"ContaDigito", c->ContaDigito},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          // The type 1 record is already in the list.
          {"Sequencia", Sequencia(remessa, 1)},
      })));
}

void TVozuBancoUniprime::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // The trailer takes the number after the last detail or message record, so it must be appended
  // once, when all titles are in the list.
  remessa.push_back(MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", Sequencia(remessa, 1)}}));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoUniprime::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// The header line supplies the file data and the assignor's code and name, while agency, account
// and inscription come from the first detail line. Checks come before the title list is touched.
// Each type 1 line then becomes one title with its occurrence, reasons, dates and amounts.
void TVozuBancoUniprime::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400);
  const std::string& l0 = retorno.at(0);
  // A bank field that is not a number reads as -1, which can never equal the bank's number, so
  // such a file is refused in the same way as one from another bank.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const TLayoutCNAB d = LayoutRetorno400();
  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nomeCedente = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
  // The at() call raises if the return has no second line, so a file with a header alone ends
  // here, before the file data and the titles are changed.
  const std::string& l1 = retorno.at(1);
  const std::string agencia = Trim(LerCampoCNAB(d, "Agencia", l1));
  const std::string conta = Trim(LerCampoCNAB(d, "Conta", l1));
  const std::string contaDigito = LerCampoCNAB(d, "ContaDigito", l1);

  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  boleto->DataCreditoLanc = LerDataCNAB(h, "DataCredito", l0);

  const int64_t tipoInscricao = LerNumeroCNAB(d, "TipoInscricao", l1);
  std::string cnpjcpf = LerCampoCNAB(d, "CNPJCPF", l1);
  // For inscription type 11 the first three characters are filler in front of the eleven digits of
  // a CPF: "00012345678901" becomes "12345678901".
  if (tipoInscricao == 11) cnpjcpf = cnpjcpf.substr(3);

  ConfereCedenteRetorno(agencia, conta, "", false);
  // If the assignor is not to be read from the file, the file must belong to the configured one.
  // The configured code is padded to 20 positions to match the header: "1234567" has to appear
  // there as "00000000000001234567".
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 20, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido");

  // The inscription type is taken from the file in both modes; the other assignor data below is
  // replaced only when LeCedenteRetorno is on.
  c->SetTipoInscricao(tipoInscricao == 11 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    try {
      c->SetCNPJCPF(cnpjcpf);
    } catch (const std::exception&) {
      // A number the setter refuses leaves the assignor's own.
    }
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nomeCedente;
    c->SetAgencia(agencia);
    // None of the fields read from the file gives an agency digit, so "0" replaces the one of the
    // previous assignor, which would not belong to the new agency.
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
  }

  // Done only after the checks above, so a file refused by them leaves the titles already in the
  // list untouched.
  boleto->ListadeBoletos()->Clear();
  // The fields are looked up by name once, before the loop, and reused for every line, which
  // spares a search through the layout for each value of each title.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(d, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(d, "ValorOutrosCreditos");
  const TCampoCNAB& cValorRecebido = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cNossoNumero = CampoExistenteCNAB(d, "NossoNumero");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(d, "Carteira");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cValorOutrasDespesas = CampoExistenteCNAB(d, "ValorOutrasDespesas");
  const TCampoCNAB& cAceite = CampoExistenteCNAB(d, "Aceite");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // Starts after the header and stops before the last line, the trailer. Writing i + 1 < size
  // avoids subtracting from an unsigned size, which would wrap round for an empty list.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cNumeroDocumento, l));
    const std::string codigoOcorrencia = LerCampoCNAB(cOcorrencia, l);
    // The type has to be set before the reasons are read, because their descriptions are looked up
    // by it.
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(codigoOcorrencia)));

    // Unlike the tolerant conversion just above, this one raises on a code that is not a number
    // and so ends the reading of the file.
    const int ocorrencia = InteiroEstrito(codigoOcorrencia);
    if (ocorrencia == 19) {
      const std::string aceite = LerCampoCNAB(cAceite, l);
      // Occurrence 19 reports through the acceptance field and not through the reason list. Any
      // value other than "A" gets the text for discarded, with the code kept as it was read.
      Motivo(titulo, aceite, aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      for (int m = 0; m < 5; ++m) {
        // The reasons are five codes of two digits side by side: "0300000000" gives "03" and four
        // zeros. Each pair must be numeric, since a blank one would stop the strict conversion.
        const std::string codigo = motivos.substr(static_cast<size_t>(m) * 2, 2);
        const int numero = InteiroEstrito(codigo);
        const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
        if (m == 0) {
          // For these occurrences a first reason of zero is a reason in its own right and is
          // described from the table. For the others a zero in first place is recorded as "00"
          // with "Sem Motivo", so the title always receives at least one entry. Zeros in the later
          // places are just unused slots and are skipped.
          const bool sempre = ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10 ||
                              ocorrencia == 15 || ocorrencia == 17;
          if (sempre || numero != 0)
            Motivo(titulo, codigo, DescricaoMotivoRejeicao(tipo, numero));
          else
            Motivo(titulo, "00", "Sem Motivo");
        } else if (numero != 0) {
          Motivo(titulo, codigo, DescricaoMotivoRejeicao(tipo, numero));
        }
      }
    }

    titulo->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    // Positions 147 and 148 are the day of the due date. A day of "00" means the bank sent none,
    // and the title's due date is then not set.
    if (CampoLinha(l, 147, 148) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, l));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
    titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    titulo->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    titulo->SetNossoNumero(LerCampoCNAB(cNossoNumero, l));
    titulo->SetCarteira(LerCampoCNAB(cCarteira, l));
    titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);
    // A zero credit date means nothing was credited yet, so the title keeps its initial value.
    if (LerNumeroCNAB(cDataCredito, l) != 0) titulo->DataCredito = LerDataCNAB(cDataCredito, l);
  }
}

// Reads the payment data from pairs of records: segment T opens a title with its identification
// and reasons, and segment U completes it with amounts and dates. Bank and assignor are checked on
// the file header alone, the assignor by CNPJ or CPF and not by agency and account as in the 400
// reader.
void TVozuBancoUniprime::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = LayoutHeaderArquivo240();
  const std::string& l0 = retorno.at(0);
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  boleto->DataArquivo = LerDataCNAB(h, "DataGeracao", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroRemessa", l0));
  const std::string nomeCedente = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0));
  const std::string convenio = Trim(LerCampoCNAB(h, "Convenio", l0));
  // Both sides go through the same filter, so punctuation in the configured number does not cause
  // a mismatch.
  if (!boleto->LeCedenteRetorno && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
    throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
  if (boleto->LeCedenteRetorno) {
    c->Nome = nomeCedente;
    // No catch surrounds this setter, so a number it refuses ends the reading, whereas the 400
    // reader carries on with the old number.
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
  }
  c->SetTipoInscricao(LerNumeroCNAB(h, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB t = LayoutSegmentoT();
  const TLayoutCNAB u = LayoutSegmentoU();
  const TCampoCNAB& tSeuNumero = CampoExistenteCNAB(t, "SeuNumero");
  const TCampoCNAB& tNumeroDocumento = CampoExistenteCNAB(t, "NumeroDocumento");
  const TCampoCNAB& tCarteira = CampoExistenteCNAB(t, "Carteira");
  const TCampoCNAB& tVencimento = CampoExistenteCNAB(t, "Vencimento");
  const TCampoCNAB& tValorDocumento = CampoExistenteCNAB(t, "ValorDocumento");
  const TCampoCNAB& tNossoNumero = CampoExistenteCNAB(t, "NossoNumero");
  const TCampoCNAB& tValorDespesaCobranca = CampoExistenteCNAB(t, "ValorDespesaCobranca");
  const TCampoCNAB& tOcorrencia = CampoExistenteCNAB(t, "Ocorrencia");
  const TCampoCNAB& tMotivos = CampoExistenteCNAB(t, "Motivos");
  const TCampoCNAB& uValorIOF = CampoExistenteCNAB(u, "ValorIOF");
  const TCampoCNAB& uValorAbatimento = CampoExistenteCNAB(u, "ValorAbatimento");
  const TCampoCNAB& uValorDesconto = CampoExistenteCNAB(u, "ValorDesconto");
  const TCampoCNAB& uValorMoraJuros = CampoExistenteCNAB(u, "ValorMoraJuros");
  const TCampoCNAB& uValorOutrosCreditos = CampoExistenteCNAB(u, "ValorOutrosCreditos");
  const TCampoCNAB& uValorOutrasDespesas = CampoExistenteCNAB(u, "ValorOutrasDespesas");
  const TCampoCNAB& uValorPago = CampoExistenteCNAB(u, "ValorPago");
  const TCampoCNAB& uDataOcorrencia = CampoExistenteCNAB(u, "DataOcorrencia");
  const TCampoCNAB& uDataCredito = CampoExistenteCNAB(u, "DataCredito");

  // Kept outside the loop because a title spans several lines: the pointer set by a segment T is
  // still the current title when its segment U arrives.
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Position 8 is the record type, and only type 3 lines carry segments. This skips the batch
    // headers and trailers that lie between the file's first and last lines.
    if (CampoLinha(l, 8, 8) != "3") continue;
    const bool segmentoT = CampoLinha(l, 14, 14) == "T";
    if (segmentoT) titulo = boleto->CriarTituloNaLista();
    // A segment U before any T belongs to no title.
    if (titulo == nullptr) continue;
    if (segmentoT) {
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(tSeuNumero, l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(tNumeroDocumento, l));
      titulo->SetCarteira(LerCampoCNAB(tCarteira, l));
      if (LerCampoCNAB(tVencimento, l) != "00000000") titulo->SetVencimento(LerDataCNAB(tVencimento, l));
      titulo->SetValorDocumento(LerValorCNAB(tValorDocumento, l));
      titulo->SetNossoNumero(LerCampoCNAB(tNossoNumero, l));
      titulo->ValorDespesaCobranca = LerValorCNAB(tValorDespesaCobranca, l);
      // Set before the reason loop, since the descriptions depend on the occurrence type.
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(tOcorrencia, l)));
      const std::string motivos = LerCampoCNAB(tMotivos, l);
      for (size_t m = 0; m < 5; ++m) {
        const std::string codigo = motivos.substr(m * 2, 2);
        // Only blank pairs are skipped. A pair "00" is not blank and is recorded with its
        // description, which differs from the 400 reader, where later zeros are dropped.
        if (Trim(codigo).empty()) continue;
        Motivo(titulo, codigo,
               DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(codigo))));
      }
    } else {
      titulo->ValorIOF = LerValorCNAB(uValorIOF, l);
      titulo->ValorAbatimento = LerValorCNAB(uValorAbatimento, l);
      titulo->ValorDesconto = LerValorCNAB(uValorDesconto, l);
      titulo->ValorMoraJuros = LerValorCNAB(uValorMoraJuros, l).ToDouble();
      titulo->ValorOutrosCreditos = LerValorCNAB(uValorOutrosCreditos, l);
      titulo->ValorOutrasDespesas = LerValorCNAB(uValorOutrasDespesas, l);
      titulo->ValorRecebido = LerValorCNAB(uValorPago, l);
      // Eight zeros stand for a date not given, so the title's own value is left in place instead
      // of being overwritten; the credit date follows the same rule.
      if (LerCampoCNAB(uDataOcorrencia, l) != "00000000") titulo->DataOcorrencia = LerDataCNAB(uDataOcorrencia, l);
      if (LerCampoCNAB(uDataCredito, l) != "00000000") titulo->DataCredito = LerDataCNAB(uDataCredito, l);
    }
  }
}

}  // namespace vero::boleto
