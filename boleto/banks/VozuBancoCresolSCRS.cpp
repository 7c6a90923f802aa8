/*
 * Writes CNAB 400 remittance records and reads CNAB 400 returns for a bank whose files carry the
 * number 237, with 133 kept as its correspondent. Record layouts are lists of differences merged
 * over the standard ones, and the constructor registers them with the occurrence tables. For a
 * remittance, header and details are appended to one shared vector whose size gives each detail
 * its sequence number, so the header must go in first. A return is checked against the bank and
 * the assignor before the title list is cleared and refilled, one title for each record of type 1.
 */
#include "boleto/banks/VozuBancoCresolSCRS.h"

#include <array>

#include "boleto/banks/tabelas/VozuBancoCresolSCRSOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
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
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Each entry gives a field's name, its first position counted from 1, its width and its format.
// NumeroRemessa at 111 with width 7 thus covers 111 to 117.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Numero}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
// The merged layout is built on the first call and kept in the static, so later calls do not merge
// again.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// District, city and state lose their own fields because the detail joins them into
// EnderecoSacado. The inserted account block has no gaps: 21, 22 to 24, 25 to 29, 30 to 36 and 37,
// so changing one width shifts all that follow. Fields with a default here, Zero and
// EnderecamentoDebito, are not passed by MontarDetalheRemessa400.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"Zero", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Numero}),
    IncluirCampo({"EnderecamentoDebito", 106, 1, F::Numero, "2"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record has no standard: its own table.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"Zeros", 322, 38, F::Numero, "0"},
    {"", 360, 7, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// These positions repeat those of the remittance detail, so account and nosso número are read back
// from where they were sent. They are text here because ProcessarRetorno400 trims or filters them
// itself.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"Carteira", 22, 3, F::Texto}),
    IncluirCampo({"Agencia", 25, 5, F::Texto}),
    IncluirCampo({"Conta", 30, 7, F::Texto}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}
TLayoutCNAB HeaderRetorno400() { return PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400); }

// The table holds pointers to the static layout methods, not the layouts, so filling it merges
// nothing; a layout is built when its method is first called.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &TVozuBancoCresolSCRS::LayoutHeader400,
      .Detalhe400 = &TVozuBancoCresolSCRS::LayoutDetalhe400,
      .Mensagem400 = &TVozuBancoCresolSCRS::LayoutMensagem400,
      .Retorno400 = &TVozuBancoCresolSCRS::LayoutRetorno400,
  };
  return kLayouts;
}

// Document kinds of the detail, matched exactly after trimming.
struct TEspecie {
  // The views point at string literals, which live as long as the program.
  std::string_view Especie, Codigo;
};
// The comparison is case-sensitive and covers the whole kind: DM gives 02, while dm finds nothing
// and is passed on as it stands.
constexpr TEspecie kEspecies[] = {
    {"CH", "01"}, {"DM", "02"}, {"DS", "04"}, {"DR", "06"},  {"LC", "07"}, {"NP", "12"}, {"RC", "17"},
    {"ND", "19"}, {"WR", "26"}, {"DE", "27"}, {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"},
};

// Occurrences whose first reason is kept even when it is "00".
constexpr std::array<int, 6> kPrimeiroMotivoSempre{2, 6, 9, 10, 15, 17};

// Blank or non-numeric text counts as 0, so a damaged numeric field does not stop the reading of a
// return.
int Inteiro(const std::string& texto) {
  int n = 0;
  return vero::rtl::TryStrToInt(Trim(texto), n) ? n : 0;
}
}  // namespace

// The caller owns the returned object.
std::unique_ptr<TVozuBancoClass> CriarBancoCresolSCRS(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoCresolSCRS>(owner);
}

// Numero and Nome are what the remittance header writes, so files go out as 237 and Bradesco. The
// sizes agree with the layouts, 5 for the agency, 7 for the account and 11 for the nosso número,
// and with the 25 positions of ComporCampoLivre; change them together. A derived class's
// constructor runs after this one and can replace these values.
TVozuBancoCresolSCRS::TVozuBancoCresolSCRS(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasCresolSCRS);
  Digito = 2;
  Nome = "Bradesco";
  Numero = 237;
  NumeroCorrespondente = 133;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 5;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  PesoFinalNossoNumero = 7;
}

// These public methods expose the layouts of the unnamed namespace, and LayoutsCNAB takes their
// addresses.
TLayoutCNAB TVozuBancoCresolSCRS::LayoutHeader400() { return Header400(); }
TLayoutCNAB TVozuBancoCresolSCRS::LayoutDetalhe400() { return Detalhe400(); }
TLayoutCNAB TVozuBancoCresolSCRS::LayoutMensagem400() { return kMensagem400; }
TLayoutCNAB TVozuBancoCresolSCRS::LayoutRetorno400() { return Retorno400(); }

// The digit is 11 minus the remainder, with two exceptions that would need two characters:
// remainder 1 would give 10 and becomes P, remainder 0 would give 11 and becomes 0. Remainder 4
// gives 7. Because of the P, the digit fields of the layouts are text.
std::string TVozuBancoCresolSCRS::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  if (calc.Resto == 1) return "P";
  if (calc.Resto == 0) return "0";
  return std::to_string(11 - calc.Resto);
}

// Going through a number drops leading zeros before the width is fixed: 01234 gives 1234 and 12
// gives 0012. A five-digit agency such as 12345 keeps its first four digits, 1234.
std::string TVozuBancoCresolSCRS::Agencia4() const {
  const std::string agencia = std::to_string(NumeroOuZero(Cedente()->Agencia()));
  return agencia.size() > 4 ? agencia.substr(0, 4) : PadLeft(agencia, 4, '0');
}

// The free field of the barcode must have 25 positions: 4 of agency, 2 of carteira, 11 of nosso
// número, 7 of account and a closing zero. Only agency and account are fitted here, so the title
// must already hold the other two at full width. A long account keeps its last seven digits:
// 12345678 gives 2345678.
std::string TVozuBancoCresolSCRS::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string conta = Cedente()->Conta();
  const std::string conta7 = conta.size() > 7 ? conta.substr(conta.size() - 7) : PadLeft(conta, 7, '0');
  return Agencia4() + titulo->Carteira() + titulo->GetNossoNumero() + conta7 + "0";
}

std::string TVozuBancoCresolSCRS::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Only the assignor matters, so the title is ignored. Agency 123 with digit 4 and account 5678
// with digit 9 give 0123-4/5678-9.
std::string TVozuBancoCresolSCRS::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return Agencia4() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// The 240 layout is refused at this level; TVozuBancoCresol overrides the method to provide it.
std::string TVozuBancoCresolSCRS::MontarDetalheRemessa240(TVozuTitulo*) {
  throw vero::rtl::Exception("CNAB 240 não implementado para esse Banco!");
}

// Convenio is filled with zeros to 20 digits, the same form ProcessarRetorno400 expects in the
// return's header. The recording date is the clock at the time of the call, so two runs can
// differ.
void TVozuBancoCresolSCRS::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The name is right-aligned in its 30 positions.
  const std::string nome = PadLeft(c->Nome, 30);
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", PadLeft(c->Convenio, 20, '0')},
                                                             {"NomeCedente", nome},
                                                             {"Banco", std::to_string(Numero)},
                                                             {"NomeBanco", Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", int64_t{numeroRemessa}},
                                                         })));
}

// Fills number and digit together, for both the detail and its message record. When the bank
// issues the boleto and the number is empty or all zeros, it sends eleven zeros with digit 0. An
// empty number pads to eleven zeros too, so one comparison covers both.
void TVozuBancoCresolSCRS::NossoNumeroDetalhe(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  nossoNumero = titulo->GetNossoNumero();
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite &&
      PadLeft(OnlyNumber(nossoNumero), 11, '0') == std::string(11, '0')) {
    nossoNumero = std::string(11, '0');
    digito = "0";
    return;
  }
  // An empty number outside the bank-issued case has nothing to compute a digit from and takes 0.
  digito = nossoNumero.empty() ? "0" : DigitoNossoNumero(titulo);
}

// Appends one record, or two when the title has further messages.
void TVozuBancoCresolSCRS::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string nossoNumero, digito;
  NossoNumeroDetalhe(titulo, nossoNumero, digito);
  // As a number, the carteira loses its own padding and takes that of the field: 09 goes out as
  // 009.
  const int64_t carteira = NumeroOuZero(Trim(titulo->Carteira()));
  const int64_t agencia = NumeroOuZero(OnlyNumber(c->Agencia()));
  const int64_t conta = NumeroOuZero(OnlyNumber(c->Conta()));

  // With MultaValorFixo, PercentualMulta holds an amount and is turned into a percentage of the
  // document: 5.00 on 250.00 gives 2. A document of zero gives 0, which avoids the division.
  double percentualMulta = titulo->PercentualMulta;
  if (titulo->MultaValorFixo) {
    const double documento = titulo->ValorDocumento().ToDouble();
    percentualMulta = documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
  }
  std::string especie;
  for (const TEspecie& e : kEspecies)
    if (Trim(titulo->EspecieDoc) == e.Especie) {
      especie = e.Codigo;
      break;
    }
  // A kind not in the table is sent as given, so a caller may also set the two-digit code
  // directly.
  if (especie.empty()) especie = titulo->EspecieDoc;
  // The limit is 1 January 2000 in TDateTime days, so an unset date of 0 falls below it as well.
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;
  const std::string endereco = s->Logradouro + " " + s->Numero + " " + s->Bairro + " " + s->Cidade + " " + s->UF;

  // The size is taken before anything is appended, since both records count from it. With only the
  // header present it is 1, so the detail gets sequence 2 and the message record 3.
  const int linhas = static_cast<int>(remessa.size());
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", carteira},
          {"Agencia", agencia},
          {"Conta", conta},
          {"ContaDigito", c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosParCNAB(percentualMulta)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"CarteiraEnvio", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"CEPSacado", s->CEP},
          {"Sequencia", linhas + 1},
      })));

  // The first message is not sent in this record: Mensagem2 takes index 1 and Mensagem5 index 4,
  // and anything after that is left out. With fewer than two messages no record is added.
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.size() < 2) return;
  // Account, carteira and nosso número repeat the values of the detail just written, which ties
  // the messages to their title.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kMensagem400, 400,
                                                         {
                                                             {"Mensagem2", LinhaOuVazia(m, 1)},
                                                             {"Mensagem3", LinhaOuVazia(m, 2)},
                                                             {"Mensagem4", LinhaOuVazia(m, 3)},
                                                             {"Mensagem5", LinhaOuVazia(m, 4)},
                                                             {"Carteira", carteira},
                                                             {"Agencia", agencia},
                                                             {"Conta", conta},
                                                             {"ContaDigito", c->ContaDigito},
                                                             {"NossoNumero", nossoNumero},
                                                             {"DigitoNossoNumero", digito},
                                                             {"Sequencia", linhas + 2},
                                                         })));
}

// Needs at least two lines, a header and a first detail, because the assignor's data come from
// that detail.
void TVozuBancoCresolSCRS::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // at() throws on a shorter file before boleto or assignor has been touched.
  const std::string& l0 = retorno.at(0);
  const std::string& l1 = retorno.at(1);
  const TLayoutCNAB h = HeaderRetorno400(), d = Retorno400();
  ConfereNumeroBancoRetorno(LerCampoCNAB(h, "Banco", l0));

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nomeCedente = LerTextoCNAB(h, "NomeCedente", l0);
  boleto->NumeroArquivo = Inteiro(LerCampoCNAB(h, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  boleto->DataCreditoLanc = LerDataCNAB(h, "DataCredito", l0);

  const bool pessoaFisica = Inteiro(LerCampoCNAB(d, "TipoInscricao", l1)) == 11;
  // A CPF is the inscription's last eleven digits.
  const std::string inscricao = LerCampoCNAB(d, "CNPJCPF", l1);
  const std::string cnpjcpf = Trim(pessoaFisica ? inscricao.substr(3) : inscricao);
  const std::string agencia = Trim(LerCampoCNAB(d, "Agencia", l1));
  const std::string conta = Trim(LerCampoCNAB(d, "Conta", l1));
  const std::string digitoConta = LerCampoCNAB(d, "ContaDigito", l1);

  ConfereCedenteRetorno(agencia, conta, "", false);
  // When the assignor is to be read from the file, there is nothing to compare with. Otherwise the
  // header must carry the digits of Convenio padded to 20: 4567 has to arrive with sixteen zeros
  // before it.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(OnlyNumber(c->Convenio), 20, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido");

  // The person type is taken from the file in either mode; the rest of the assignor changes only
  // under LeCedenteRetorno.
  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    // A tax number the assignor refuses leaves the one it has.
    try {
      c->SetCNPJCPF(cnpjcpf);
    } catch (const std::exception&) {
    }
    c->Nome = nomeCedente;
    c->SetAgencia(agencia);
    // The agency digit is not read from the line but set to 0.
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = digitoConta;
  }

  // Clearing waits until the company code has been accepted, so a file refused there leaves the
  // earlier titles in place.
  boleto->ListadeBoletos()->Clear();
  // The fields are looked up by name once, before the loop, instead of again for each line. The
  // references go with the layout d, which must outlive the loop.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cAceite = CampoExistenteCNAB(d, "Aceite");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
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
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(d, "DataCredito");
  // Skips the header at index 0 and the last line, where the trailer stands: of five lines,
  // indices 1 to 3 are visited.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Records of other types are passed over; the empty test must come first because l[0] needs a
    // character.
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cNumeroDocumento, l));
    const int ocorrencia = Inteiro(LerCampoCNAB(cOcorrencia, l));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const T tipo = titulo->OcorrenciaOriginal()->Tipo;
    // Adds code and text in one step, so both lists keep the same length and an index means the
    // same reason in each.
    auto motivo = [&](const std::string& codigo, std::string texto) {
      titulo->MotivoRejeicaoComando.push_back(codigo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(std::move(texto));
    };
    // Occurrence 19 is explained by the Aceite flag and not by the reason codes. Every value other
    // than A, even a blank, gets the text for D.
    if (ocorrencia == 19) {
      const std::string aceite = LerCampoCNAB(cAceite, l);
      motivo(aceite, aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      // Reasons come as pairs of digits. For occurrence 3, 0800 yields only 08, while 0000 yields
      // one entry, Sem Motivo. The first pair is recorded whatever it holds; later ones count only
      // when neither 00 nor blank.
      for (size_t p = 0; p < motivos.size(); p += 2) {
        const std::string codigo = motivos.substr(p, 2);
        if (p == 0) {
          bool sempre = false;
          for (int o : kPrimeiroMotivoSempre) sempre = sempre || o == ocorrencia;
          // For the listed occurrences 00 is a reason with a text of its own to look up, so
          // occurrence 6 with 00 goes to the tables.
          if (!sempre && codigo == "00")
            motivo("00", "Sem Motivo");
          else
            motivo(codigo, DescricaoMotivoRejeicaoTexto(tipo, codigo));
        } else if (codigo != "00" && !Trim(codigo).empty()) {
          motivo(codigo, DescricaoMotivoRejeicaoTexto(tipo, codigo));
        }
      }
    }
    titulo->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    // A day of 00 means no due date was sent, and the title keeps its initial one.
    if (LerCampoCNAB(cVencimento, l).substr(0, 2) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, l));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
    titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    titulo->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    titulo->SetNossoNumero(OnlyNumber(LerCampoCNAB(cNossoNumero, l)));
    titulo->SetCarteira(LerCampoCNAB(cCarteira, l));
    titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);
    // A zero date means no credit was reported, so DataCredito stays as the title was created.
    if (LerNumeroCNAB(cDataCredito, l) != 0) titulo->DataCredito = LerDataCNAB(cDataCredito, l);
  }
}

// Numeric reasons have no texts of their own: the texts go by the code as
// read (DescricaoMotivoRejeicaoTexto).
std::string TVozuBancoCresolSCRS::DescricaoMotivoRejeicao(TVozuTipoOcorrencia, int) { return {}; }

// Uses the text of the base class if there is one, otherwise builds a general one from the code.
// The explicit class name in the call keeps the method from calling itself.
std::string TVozuBancoCresolSCRS::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  std::string texto = TVozuBancoClass::DescricaoMotivoRejeicaoTexto(tipo, motivo);
  if (!texto.empty()) return texto;
  const TOcorrenciasBanco& t = TabelasOcorrencia();
  // Occurrences that share a reason list are replaced by the one that owns it, before the tests
  // below. The loop does not stop at a match, so a later entry can apply to the replaced type.
  for (const TMotivosDeCNAB& m : t.MotivosCompartilhados)
    if (m.Tipo == tipo) tipo = m.Lista;
  // A type counts as unidentified when it has no reason list in the 400 tables or is named in
  // kMotivosCresolNaoIdentificados.
  bool naoIdentificado = !TipoTemMotivos(t.Motivos400, tipo);
  for (T n : kMotivosCresolNaoIdentificados) naoIdentificado = naoIdentificado || n == tipo;
  // The code is brought to two characters: 5 becomes 05, 123 becomes 12 and an empty one 00. A
  // known type with code 05 then reads 05 - Outros Motivos.
  const std::string codigo = motivo.size() >= 2 ? motivo.substr(0, 2) : PadLeft(motivo, 2, '0');
  return codigo + (naoIdentificado ? " - Motivos não identificados" : " - Outros Motivos");
}

}  // namespace vero::boleto
