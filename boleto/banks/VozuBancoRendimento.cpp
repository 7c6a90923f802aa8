/*
 * Implements bank 633: check digit, barcode, printed fields, and CNAB 400 files in both
 * directions. Tables of differences adjust the standard records, and the constructor registers the
 * resulting layouts and the occurrence table with the base class. In a remittance, header, details
 * and trailer are appended to one list, and the list's size supplies the sequence of details,
 * messages and trailer, so they must be added in file order. The return reader checks the header,
 * optionally copies the assignor from the file, then turns each detail line into a title.
 */
#include "boleto/banks/VozuBancoRendimento.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoRendimentoOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// Changes to the standard remittance header: the assignor code takes 14 positions from 27, and the
// bank's number and name are fixed values, so MontarHeaderRemessa400 does not pass them.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 14, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "633"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "RENDIMENTO"}),
};
TLayoutCNAB Header400() {
  // The merged layout is built on the first call and reused by later ones; the two layout
  // functions below work the same way.
  static const TLayoutBancoCNAB t{"Rendimento", R::Header400, kDifHeader400};
  return t;
}

// ValorIOF, Aceite and Sequencia are taken out and then included again with this bank's positions.
// The sequence is seven wide here, 394 to 400, while the message record keeps six from 395;
// DiasProtesto therefore has to end at 393. Fields with a fixed value, such as Banco and Moeda,
// are not passed by MontarDetalheRemessa400.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("SeuNumero"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("Aceite"),
    RemoverCampo("Sequencia"),
    TrocarCampo({"NumeroDocumento", 111, 9, F::Texto}),
    IncluirCampo({"TipoSacado1", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 14, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 11, F::Numero, "00000000000"}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 91, 13, F::Numero}),
    IncluirCampo({"Moeda", 104, 2, F::Numero, "01"}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "633"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Aceite", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero, "00"}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero, "00"}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"ValorIOF", 193, 13, F::Centavos}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Texto}),
    IncluirCampo({"Sequencia", 394, 7, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Rendimento", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record: lines 2 to 5 of the title's message.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 2, F::Numero, "20"},
    {"Mensagem2", 3, 80, F::Texto},
    {"Mensagem3", 83, 80, F::Texto},
    {"Mensagem4", 163, 80, F::Texto},
    {"Mensagem5", 243, 80, F::Texto},
    {"", 323, 72, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The reasons are moved to 378 to 385, and DataCreditoMotivo follows directly at 386.
// ProcessarRetorno400 looks these fields up by name, so a renamed field must be changed there too.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 9, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 378, 8, F::Texto}),
    IncluirCampo({"DataCreditoMotivo", 386, 6, F::Data}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Rendimento", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  // Just the CNAB 400 slots are filled. Designated initializers must follow the order in which
  // TLayoutsCNAB declares its members, or the table does not compile.
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"},
  };
  // The comparison uses the trimmed text, so " DM " gives "01". A kind outside the table is passed
  // on from the original text, filled to two characters, which lets a caller supply a ready code
  // such as "01".
  const std::string chave = vero::rtl::Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (chave == sigla) return std::string(codigo);
  return PadRight(especie, 2);
}

std::string CodigoPessoa(TVozuPessoa p) {
  // Kinds other than a natural or legal person share "04", so the field is filled for them too.
  return p == TVozuPessoa::pFisica ? "01" : p == TVozuPessoa::pJuridica ? "02" : "04";
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoRendimento(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoRendimento>(owner);
}

TVozuBancoRendimento::TVozuBancoRendimento(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasRendimento);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 2;
  Nome = "RENDIMENTO";
  Numero = 633;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// Weighs carteira and number together with a highest weight of 7 and takes the sum modulo 11. The
// digit is 11 minus the remainder, except where that would need two characters: a sum of 35 leaves
// 2 and gives "9", 34 leaves 1 and gives "P", 33 leaves 0 and gives "0". It reads Soma rather than
// the calculator's own digit because of these two cases.
std::string TVozuBancoRendimento::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = titulo->Carteira() + titulo->GetNossoNumero();
  calc.Calcular();
  const int resto = calc.Soma % 11;
  if (resto == 1) return "P";
  return resto == 0 ? "0" : std::to_string(11 - resto);
}

// A kind without a code is described as the entry confirmed, as its code is "02".
std::string TVozuBancoRendimento::DescricaoTipoOcorrencia(T tipo) {
  // The second lookup is not tested for null, so the table must keep an entry for code 2.
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(kOcorrenciasRendimento.RetornoComum, tipo);
  if (o == nullptr) o = OcorrenciaDoCodigo(kOcorrenciasRendimento.RetornoComum, 2);
  return std::string(o->Texto);
}

std::string TVozuBancoRendimento::DescricaoMotivoRejeicao(T tipo, int motivo) {
  // Reasons have a meaning for these three occurrences; for others the text is empty, and
  // ProcessarRetorno400 then stores the code with an empty description beside it.
  if (tipo != T::toRetornoRegistroRecusado && tipo != T::toRetornoLiquidadoEmCartorio &&
      tipo != T::toRetornoBaixadoFrancoPagamento)
    return "";
  // The table is searched with the plain number, without leading zeros, while the fallback text
  // shows three digits: an unknown 7 becomes "007 - Outros Motivos".
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosRendimento, tipo, std::to_string(motivo));
  return m != nullptr ? std::string(m->Texto) : ZerosEsquerda(motivo, 3) + " - Outros Motivos";
}

std::string TVozuBancoRendimento::ComporCodigoBarras(TVozuTitulo* titulo) {
  const std::string conta = Cedente()->Conta();
  // Forms the 43 digits that precede the check digit: bank 3, currency 1, due factor 4, amount 10,
  // branch 4, carteira 2, number 11, account 7 and a closing 0. InserirDigitoCodigoBarras then
  // brings them to the 44 of a barcode. An account longer than seven keeps its last seven digits,
  // so "12345678" gives "2345678", and a shorter one gets zeros on the left.
  const std::string texto = "633" "9" + FatorVencimento(titulo->Vencimento()) +
                            Poem_Zeros(CentavosMeioAcima(titulo->ValorDocumento()), 10) +
                            PadLeft(OnlyNumber(Cedente()->Agencia()), 4, '0') + titulo->Carteira() +
                            titulo->GetNossoNumero() +
                            PadLeft(conta.size() > 7 ? conta.substr(conta.size() - 7) : conta, 7, '0') + "0";
  // A carteira or nosso número of another length would shift every digit after it.
  return InserirDigitoCodigoBarras(texto);
}

std::string TVozuBancoRendimento::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoRendimento::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

void TVozuBancoRendimento::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

void TVozuBancoRendimento::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // The code is settled before the list is touched, so a title refused here adds no record and the
  // numbering of the others stays intact.
  std::string carac;
  if (titulo->CaracTitulo == TVozuCaracTitulo::tcSimples) carac = "1";
  else if (titulo->CaracTitulo == TVozuCaracTitulo::tcVinculada) carac = "2";
  else
    // The layout has no code for it, and leaving the field out would shift the record.
    throw EVidoZizave("Característica do título " + titulo->NumeroDocumento + " sem código no layout do " + Nome);
  // Days to protest are counted from the due date; without a protest date, or with one that is not
  // later than the due date, the field stays "00".
  std::string dias = "00";
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento())
    dias = Poem_Zeros(DiasEntre(titulo->Vencimento(), titulo->DataProtesto()), 2).substr(0, 2);
  // The record carries the fine as a percentage, so a fixed amount is converted through the
  // document's value: 5.00 on 200.00 is 2.5%. A document worth zero gives 0 instead of a division
  // by zero. The field has four decimals, hence the factor 10000 below: 2.5 is written as 25000.
  double multa = titulo->PercentualMulta;
  if (titulo->MultaValorFixo) {
    const double valor = titulo->ValorDocumento().ToDouble();
    multa = valor > 0 ? titulo->PercentualMulta / valor * 100 : 0;
  }
  const std::string pessoa = CodigoPessoa(s->Pessoa);
  // Discount dates before the year 2000 count as no date and are written as "000000".
  const vero::rtl::TDateTime desconto =
      titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? vero::rtl::TDateTime(0) : titulo->DataDesconto;
  // The sequence is read from the list's size before push_back runs, so the first detail after the
  // header is number 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoSacado1", pessoa},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", c->CodigoCedente},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", static_cast<int64_t>(std::nearbyint(multa * 10000))},
          {"CaracTitulo", carac},
          {"Ocorrencia", CodigoRemessaDoTipo(kCodigosDetalheRendimento, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", desconto > 0 ? TValorCNAB::Data(desconto) : TValorCNAB("000000")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero + " " + s->Complemento},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->NomeAvalista()},
          {"DiasProtesto", dias},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // The message record follows as a line of its own, numbered after the detail.
  const std::vector<std::string>& m = titulo->Mensagem;
  // The first message line does not go into this record, so a title with one line gets none. With
  // three lines, Mensagem2 and Mensagem3 are filled and the other two stay blank; lines after the
  // fifth are left out. The detail is already in the list at this point, which gives this record
  // the next number.
  if (m.size() >= 2)
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kMensagem400, 400,
                                                         {
                                                             {"Mensagem2", LinhaOuVazia(m, 1)},
                                                             {"Mensagem3", LinhaOuVazia(m, 2)},
                                                             {"Mensagem4", LinhaOuVazia(m, 3)},
                                                             {"Mensagem5", LinhaOuVazia(m, 4)},
                                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                         })));
}

// Has to be the last call, since it takes its number from the records already in the list. The
// record is the standard one, with no differences for this bank.
void TVozuBancoRendimento::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoRendimento::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

void TVozuBancoRendimento::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // Both the header and the first detail are required: at() throws std::out_of_range when the file
  // has fewer than two lines.
  const std::string& l0 = retorno.at(0);
  const std::string& l1 = retorno.at(1);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = DetalheRetorno400();
  // A bank field that is not a number reads as -1, which cannot equal Numero, so it is refused
  // like another bank's file.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + " não é um arquivo de retorno do " + Nome);

  // The company code, branch and account are read from overlapping positions: the code starts at
  // 27, the branch is its first four characters and the account the seven after them.
  const std::string codigoEmpresa = vero::rtl::Trim(CampoLinha(l0, 27, 46));
  const std::string nomeEmpresa = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = vero::rtl::Trim(CampoLinha(l0, 27, 30));
  const std::string conta = vero::rtl::Trim(CampoLinha(l0, 31, 37));
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(LerCampoCNAB(h, "NumeroArquivo", l0)));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  // The kind of registration comes from the first detail and decides how much of the 14-position
  // field is read: a CPF is its last 11 characters, 7 to 17, and a CNPJ the whole of 4 to 17.
  const bool fisica = NumeroOuZero(CampoLinha(l1, 2, 3)) == 1;
  const std::string inscricao = fisica ? CampoLinha(l1, 7, 17) : CampoLinha(l1, 4, 17);
  // The registered code is zero-filled to 14 before comparing, so "12345" must arrive as
  // "00000000012345". When the assignor is to be read from the file, the comparison is skipped,
  // because the code is about to be replaced.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 14, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido.");
  c->SetTipoInscricao(fisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->SetCNPJCPF(inscricao);
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nomeEmpresa;
    c->SetAgencia(agencia);
    c->SetConta(conta);
  }

  // Cleared after the checks above, so a refused file leaves the titles already in the list.
  boleto->ListadeBoletos()->Clear();
  // These three fields are looked up once and reused for each line, instead of being searched by
  // name inside the loop.
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // The first and last lines are the file's header and trailer and stay out of the loop; other
  // lines that do not start with "1" are skipped.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->NumeroDocumento = LerTextoCNAB(d, "NumeroDocumento", linha);
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    const std::string motivo = LerCampoCNAB(cMotivos, linha);
    const int64_t codigoMotivo = NumeroOuZero(motivo);
    // Blank or zero reasons are not stored. Code and description are pushed together so that equal
    // indexes in the two lists belong to the same reason, and the occurrence must already be
    // known, since it selects the description.
    if (codigoMotivo > 0) {
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, static_cast<int>(codigoMotivo)));
    }
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    // A day of "00" means that the line has no due date, and the title's own value is left alone.
    if (CampoLinha(linha, 147, 148) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorMoraJuros = NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    if (NumeroOuZero(LerCampoCNAB(cCredito, linha)) != 0)
      titulo->DataCredito = LerDataCNAB(d, "DataCreditoMotivo", linha);
  }
}

}  // namespace vero::boleto
