// The default CNAB return reading of the bank base: the positions most
// banks share, the assignor check and the CNAB 400 and 240 readers.

#include <array>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"
#include "documents/core/xml/CampoFixo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Blank or non-numeric text reads as 0, so a caller cannot tell it from a field of zeros.
int Inteiro(const std::string& texto) {
  int n = 0;
  return vero::rtl::TryStrToInt(Trim(texto), n) ? n : 0;
}

// The fixed-width readings shared with the field description: an amount
// in cents, a text as UTF-8, a date from its parts.
Currency Valor(const std::string& texto) { return vero::documents::CentavosLidosFixo(texto); }
std::string Texto(const std::string& campo) { return vero::documents::TextoUtf8Fixo(campo); }
TDateTime Data(const std::string& dia, const std::string& mes, const std::string& ano) {
  return vero::documents::DataDeTextosFixos(dia, mes, ano);
}

// "DD/MM/YYYY" text as a date.
TDateTime DataTexto(const std::string& texto) {
  // A 0 date stands for text of another shape. The length and the two slashes are tested here; the
  // digits are left to Data.
  if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return 0;
  return Data(texto.substr(0, 2), texto.substr(3, 2), texto.substr(6, 4));
}

// Occurrence codes whose first reason is recorded with its own description even when it is "00".
// For the others, ProcessarRetorno400 writes a leading zero reason as "Sem Motivo".
constexpr std::array<int, 10> kOcorrenciasComPrimeiroMotivo{2, 6, 9, 10, 12, 13, 14, 15, 17, 33};

// The standard's return records the default reader takes its fields from.
TLayoutCNAB HeaderArquivo240() { return PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240); }
TLayoutCNAB SegmentoT() { return PadraoCNAB(TRegistroPadraoCNAB::SegmentoT); }
TLayoutCNAB SegmentoU() { return PadraoCNAB(TRegistroPadraoCNAB::SegmentoU); }
TLayoutCNAB HeaderRetorno400() { return PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400); }
TLayoutCNAB DetalheRetorno400() { return PadraoCNAB(TRegistroPadraoCNAB::DetalheRetorno400); }

// A ddmmyyyy field as "DD/MM/YYYY".
std::string DataComBarras(const std::string& campo) {
  // "05032024" becomes "05/03/2024", and a zero-filled field becomes "00/00/0000", the text
  // ProcessarRetorno240 tests for to leave a date unset. The field must hold at least four
  // characters, or the last substr throws.
  return campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4, 4);
}
}  // namespace

TDateTime DataRetornoCNAB(std::string_view linha, int de) {
  return vero::documents::DataLidaFixa({{}, de, 6, TFormatoCampoCNAB::Data}, linha);
}
TDateTime DataRetornoCNAB8(std::string_view linha, int de) {
  return vero::documents::DataLidaFixa({{}, de, 8, TFormatoCampoCNAB::Data}, linha);
}
Currency ValorRetornoCNAB(const std::string& texto) { return Valor(texto); }
std::string TextoRetornoCNAB(const std::string& campo) { return Texto(campo); }

std::string TVozuBancoClass::LerNossoNumeroRetorno(const std::string& linha) {
  const int posicao = DefinePosicaoNossoNumeroRetorno();
  // In this base both widths are TamanhoMaximoNossoNum, so the option matters once a bank gives
  // DefineTamanhoNossoNumeroRetorno another value.
  const int tamanho = VidoZizave()->LerNossoNumeroCompleto ? TamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
  // CampoLinha takes the first and last columns, both included: 11 places from 71 are 71 to 81.
  return CampoLinha(linha, posicao, posicao + tamanho - 1);
}

int TVozuBancoClass::DefineTamanhoContaRetorno() { return TamanhoConta; }
int TVozuBancoClass::DefineTamanhoAgenciaRetorno() { return TamanhoAgencia; }

int TVozuBancoClass::DefinePosicaoNossoNumeroRetorno() {
  // Columns of the title's own line: the T segment in CNAB 240, the type 1 detail in CNAB 400.
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 46 : 71;
}
int TVozuBancoClass::DefineTamanhoNossoNumeroRetorno() { return TamanhoMaximoNossoNum; }
int TVozuBancoClass::DefinePosicaoCarteiraRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 39 : 22;
}

std::string TVozuBancoClass::LerDataOcorrenciaRetorno(const std::string& linha) {
  // Expects a U segment. The slashes matter, since ProcessarRetorno240 compares the result with
  // "00/00/0000" and parses it through DataTexto.
  return DataComBarras(LerCampoCNAB(SegmentoU(), "DataOcorrencia", linha));
}
std::string TVozuBancoClass::LerSeuNumeroRetorno(const std::string& linha) {
  return LerCampoCNAB(SegmentoT(), "SeuNumero", linha);
}
std::string TVozuBancoClass::LerCNPJCPFRetorno(const std::string& linha) {
  return OnlyNumber(LerCampoCNAB(HeaderArquivo240(), "CNPJCPF", linha));
}
std::string TVozuBancoClass::LerNumeroDocumentoRetorno(const std::string& linha) {
  // The standard gives the starting column and the bank the width. The pointer is used untested,
  // so the field has to exist in the T segment's layout.
  const int inicio = CampoCNAB(SegmentoT(), "NumeroDocumento")->Inicio;
  return CampoLinha(linha, inicio, inicio + TamanhoDocumentoRetorno - 1);
}

int TVozuBancoClass::DefinePosicaoAgenciaRetorno() {
  // The two columns belong to different lines: the 240 reader takes branch and account from the
  // file header, the 400 reader from the line after the header.
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 53 : 26;
}
int TVozuBancoClass::DefinePosicaoAgenciaDigiretorno() {
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) return 58;
  throw EVidoZizave("Método DefinePosicaoAgenciaDigiretorno  não implementado CNAB400!");
}
int TVozuBancoClass::DefinePosicaoContaRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 59 : 30;
}
int TVozuBancoClass::DefinePosicaoContaDigitoRetorno() {
  // The account takes 12 columns from 59, which puts its digit at 71. The 400 reader does not ask
  // for this column; it takes the one right after the account.
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) return 71;
  throw EVidoZizave("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!");
}

// The title's occurrence kind must be set before this call, because it picks the reason list.
// Codes and descriptions are pushed in pairs, so the two lists stay in step.
void TVozuBancoClass::LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo) {
  const std::string motivos = LerCampoCNAB(SegmentoT(), "Motivos", linha);
  // The field is a run of two-character codes: "0103000000" records 01 and 03 and skips the three
  // zero places.
  for (size_t posicao = 0; posicao < motivos.size(); posicao += 2) {
    const std::string codigo = Trim(motivos.substr(posicao, 2));
    if (codigo.empty() || codigo == "00") continue;
    titulo->MotivoRejeicaoComando.push_back(codigo);
    titulo->DescricaoMotivoRejeicaoComando.push_back(
        DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, Inteiro(codigo)));
  }
}

// Answers true or throws; it does not return false. An empty cnpjcpf skips the inscription, and an
// empty conta skips both branch and account. That lets the 240 reader check the inscription alone
// and the 400 reader the branch and account.
bool TVozuBancoClass::ConfereCedenteRetorno(const std::string& agencia, const std::string& conta,
                                            const std::string& cnpjcpf, bool compararCodigoCedente) {
  const TVidoZizave* boleto = VidoZizave();
  // With LeCedenteRetorno the assignor's data is taken from the file, so there is nothing to
  // compare it against.
  if (boleto->LeCedenteRetorno) return true;
  const TVozuCedente* c = Cedente();
  if (!cnpjcpf.empty() && cnpjcpf != OnlyAlphaNum(c->CNPJCPF()))
    throw EVidoZizave("CNPJ\\CPF: " + cnpjcpf + " do arquivo não corresponde aos dados do Cedente!");
  if (!conta.empty()) {
    bool confere;
    if (!compararCodigoCedente) {
      // A file may write the account wider than the assignor keeps it: the
      // extra places are leading zeros, not another account.
      std::string contaCedente = OnlyNumber(c->Conta());
      // File account "0012345" against "12345": the assignor's side is widened to "0012345" and
      // the two match.
      if (contaCedente.size() < conta.size()) contaCedente.insert(0, conta.size() - contaCedente.size(), '0');
      // Branches compare as numbers, so "0123" equals "123". Accounts compare as text, and when
      // the file's is the shorter one it is held against the assignor's rightmost digits.
      confere = NumeroOuZero(agencia) == NumeroOuZero(OnlyNumber(c->Agencia())) &&
                conta == vero::rtl::RightStr(contaCedente, static_cast<int>(conta.size()));
    } else {
      // In this mode conta carries the assignor's code, not an account.
      confere = NumeroOuZero(agencia) == NumeroOuZero(OnlyNumber(c->Agencia())) &&
                NumeroOuZero(conta) == NumeroOuZero(OnlyNumber(c->CodigoCedente));
    }
    if (!confere)
      throw EVidoZizave("Agencia: " + agencia + " \\ Conta: " + conta +
                        " do arquivo não correspondem aos dados do Cedente!");
  }
  return true;
}

void TVozuBancoClass::ConfereNumeroBancoRetorno(const std::string& campo) {
  if (NumeroOuPadrao(campo, -1) != Numero)
    throw EVidoZizave(VidoZizave()->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
}

// Reads a CNAB 400 return in two stages: the header and the line after it identify the bank, file
// and assignor, then each type 1 line in the body becomes a title. The checks on bank and assignor
// come first, so a file of another bank stops before anything is stored.
void TVozuBancoClass::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty list makes at() throw; a missing second line is read as empty text instead.
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = HeaderRetorno400(), d = DetalheRetorno400();
  if (Inteiro(LerCampoCNAB(h, "Banco", l0)) != Numero)
    throw EVidoZizave(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nomeCedente = LerTextoCNAB(h, "NomeCedente", l0);
  const int posAgencia = DefinePosicaoAgenciaRetorno();
  const std::string agencia = Trim(CampoLinha(l1, posAgencia, posAgencia + TamanhoAgencia - 1));
  const int posConta = DefinePosicaoContaRetorno();
  const int tamConta = DefineTamanhoContaRetorno();
  const std::string conta = Trim(CampoLinha(l1, posConta, posConta + tamConta - 1));
  // The digit is the single column after the account: from 30 with 7 places the account ends at 36
  // and the digit is at 37.
  const std::string digitoConta = CampoLinha(l1, posConta + tamConta, posConta + tamConta);

  boleto->NumeroArquivo = Inteiro(LerCampoCNAB(h, "NumeroArquivo", l0));
  // A zero date in the file leaves the date already held untouched, here and in the titles below.
  if (LerNumeroCNAB(h, "DataGravacao", l0) > 0) boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  if (LerNumeroCNAB(h, "DataCredito", l0) > 0) boleto->DataCreditoLanc = LerDataCNAB(h, "DataCredito", l0);

  const bool pessoaFisica = Inteiro(LerCampoCNAB(d, "TipoInscricao", l1)) == 11;
  // A CPF is the inscription's last eleven digits.
  const std::string inscricao = LerCampoCNAB(d, "CNPJCPF", l1);
  const std::string cnpjcpf = pessoaFisica ? inscricao.substr(3) : inscricao;

  // No inscription is passed, so this layout is matched by branch, account and, next, company
  // code.
  ConfereCedenteRetorno(agencia, conta, "", false);
  // The company code must match in its 20-place form: "4567" has to arrive with 16 zeros in front.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 20, '0'))
    throw EVidoZizave("Código da Empresa do arquivo inválido");

  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->SetCNPJCPF(cnpjcpf);
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nomeCedente;
    c->SetAgencia(agencia);
    // No branch digit is read from this layout; a fixed "0" is stored.
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = digitoConta;
  }

  // Clearing waits until the file has passed the checks, so a rejected one leaves the earlier
  // titles in place, although the file number and dates above may already have changed.
  boleto->ListadeBoletos()->Clear();
  // Kept outside the loop because a type 4 line belongs to the title opened by the latest type 1
  // line; one that comes before any title is dropped.
  TVozuTitulo* titulo = nullptr;
  // The fields read from every line, looked up once.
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
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cValorOutrasDespesas = CampoExistenteCNAB(d, "ValorOutrasDespesas");
  const TCampoCNAB& cBancoCobrador = CampoExistenteCNAB(d, "BancoCobrador");
  const TCampoCNAB& cAgenciaCobradora = CampoExistenteCNAB(d, "AgenciaCobradora");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(d, "DataCredito");
  // Skips the header and the last line, taken as the trailer: of five lines, indexes 1 to 3 are
  // read.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (!l.empty() && l[0] == '4') {
      if (titulo != nullptr) LerDadosPIXRetorno(titulo, l);
      continue;
    }
    if (l.empty() || l[0] != '1') continue;
    titulo = boleto->CriarTituloNaLista();

    titulo->SeuNumero = Texto(LerCampoCNAB(cSeuNumero, l));
    titulo->NumeroDocumento = Texto(LerCampoCNAB(cNumeroDocumento, l));
    const int ocorrencia = Inteiro(LerCampoCNAB(cOcorrencia, l));
    // Set before the reasons are read, because the kind chooses the list their descriptions come
    // from.
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;

    // Codes with letters, such as "A5", go through the text lookup; as a number they would
    // collapse to 0.
    auto textoMotivo = [&](const std::string& codigo) {
      return TextoSoDigitos(codigo) ? DescricaoMotivoRejeicao(tipo, Inteiro(codigo))
                                    : DescricaoMotivoRejeicaoTexto(tipo, codigo);
    };
    // For occurrence 19 the reason comes from Aceite, not from Motivos. A value other than "A" is
    // described as "D - Desprezado", while the code is stored as read.
    if (ocorrencia == 19) {
      const std::string aceite = LerCampoCNAB(cAceite, l);
      titulo->MotivoRejeicaoComando.push_back(aceite);
      titulo->DescricaoMotivoRejeicaoComando.push_back(aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      for (size_t posicao = 0; posicao < motivos.size(); posicao += 2) {
        std::string codigo = motivos.substr(posicao, 2);
        if (codigo == "  ") codigo = "00";
        // The digits test keeps "0A" from passing for zero, since Inteiro reads it as 0 too.
        const bool zero = TextoSoDigitos(codigo) && Inteiro(codigo) == 0;
        // The first place yields an entry in either case; later ones count when they are not zero.
        // With all zeros, occurrence 3 ends with just "00" and "Sem Motivo", and occurrence 2 with
        // "00" and the description looked up for it.
        if (posicao == 0) {
          bool sempre = false;
          for (int o : kOcorrenciasComPrimeiroMotivo) sempre = sempre || o == ocorrencia;
          if (sempre || !zero) {
            titulo->MotivoRejeicaoComando.push_back(codigo);
            titulo->DescricaoMotivoRejeicaoComando.push_back(textoMotivo(codigo));
          } else {
            titulo->MotivoRejeicaoComando.push_back("00");
            titulo->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
          }
        } else if (!zero) {
          titulo->MotivoRejeicaoComando.push_back(codigo);
          titulo->DescricaoMotivoRejeicaoComando.push_back(textoMotivo(codigo));
        }
      }
    }

    if (LerNumeroCNAB(cDataOcorrencia, l) > 0) titulo->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    if (LerNumeroCNAB(cVencimento, l) > 0) titulo->SetVencimento(LerDataCNAB(cVencimento, l));

    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
    titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    titulo->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    // One received amount is read from the record, and it serves as the paid one too.
    titulo->ValorPago = titulo->ValorRecebido;
    titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);

    titulo->SetNossoNumero(LerNossoNumeroRetorno(l));
    const int posCarteira = DefinePosicaoCarteiraRetorno();
    titulo->SetCarteira(CampoLinha(l, posCarteira, posCarteira + 2));

    int64_t bancoLiquidacao = 0;
    // A bank field that is not a number becomes -1, which keeps it apart from one written as
    // zeros.
    titulo->Liquidacao()->Banco = vero::rtl::TryStrToInt64(LerCampoCNAB(cBancoCobrador, l), bancoLiquidacao)
                                      ? static_cast<int32_t>(bancoLiquidacao)
                                      : -1;
    titulo->Liquidacao()->Agencia = LerCampoCNAB(cAgenciaCobradora, l);
    titulo->Liquidacao()->Origem.clear();

    if (LerNumeroCNAB(cDataCredito, l) > 0) titulo->DataCredito = LerDataCNAB(cDataCredito, l);
  }
}

// In CNAB 240 a title is spread over several lines: the T segment creates it and fills its
// identification, due date and occurrence, and the detail that follows adds the amounts and
// payment dates. The assignor's data comes from the file header alone.
void TVozuBancoClass::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = HeaderArquivo240(), t = SegmentoT(), u = SegmentoU();
  if (Inteiro(LerCampoCNAB(h, "Banco", l0)) != Numero)
    throw EVidoZizave(boleto->NomeArqRetorno + "não" + "é um arquivo de retorno do " + Nome);

  boleto->DataArquivo = LerDataCNAB(h, "DataGeracao", l0);
  boleto->NumeroArquivo = Inteiro(LerCampoCNAB(h, "NumeroRemessa", l0));

  const std::string nomeCedente = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string cnpjcpf = LerCNPJCPFRetorno(l0);
  const std::string convenio = Trim(LerCampoCNAB(h, "Convenio", l0));

  // With the branch and account empty, the inscription is the one thing compared.
  ConfereCedenteRetorno("", "", cnpjcpf, false);

  if (boleto->LeCedenteRetorno) {
    // Asked before the assignor's fields are overwritten. A non-empty answer means that the
    // assignor's code takes the place of the account block, as in MontarHeaderRemessa240, so the
    // file is read back on the same terms.
    const std::string beneficiario = Trim(CodigoBeneficiarioHeader());
    c->Nome = nomeCedente;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    const int posAgencia = DefinePosicaoAgenciaRetorno();
    c->SetAgencia(Trim(CampoLinha(l0, posAgencia, posAgencia + 4)));
    const int posDigito = DefinePosicaoAgenciaDigiretorno();
    c->AgenciaDigito = Trim(CampoLinha(l0, posDigito, posDigito));
    if (!beneficiario.empty()) {
      // The assignor's code stands where the account block is.
      c->CodigoCedente = Trim(LerCampoCNAB(h, "Conta", l0) + LerCampoCNAB(h, "ContaDigito", l0) +
                              LerCampoCNAB(h, "DigitoAgenciaConta", l0));
    } else {
      const int posConta = DefinePosicaoContaRetorno();
      // Twelve columns, 59 to 70 by default, with the digit following at 71.
      c->SetConta(Trim(CampoLinha(l0, posConta, posConta + 11)));
      const int posDigitoConta = DefinePosicaoContaDigitoRetorno();
      c->ContaDigito = Trim(CampoLinha(l0, posDigitoConta, posDigitoConta));
    }
    c->SetTipoInscricao(LerCampoCNAB(h, "TipoInscricao", l0) == "1" ? TVozuPessoaCedente::pFisica
                                                                    : TVozuPessoaCedente::pJuridica);
  }

  boleto->ListadeBoletos()->Clear();
  TVozuTitulo* titulo = nullptr;
  // The fields read from every line, looked up once.
  const TCampoCNAB& cTipoRegistro = CampoExistenteCNAB(t, "TipoRegistro");
  const TCampoCNAB& cSegmento = CampoExistenteCNAB(t, "Segmento");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(t, "Carteira");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(t, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(t, "ValorDocumento");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(t, "ValorDespesaCobranca");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(t, "Ocorrencia");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(u, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(u, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(u, "ValorDesconto");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(u, "ValorMoraJuros");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(u, "ValorOutrosCreditos");
  const TCampoCNAB& cValorOutrasDespesas = CampoExistenteCNAB(u, "ValorOutrasDespesas");
  const TCampoCNAB& cValorPago = CampoExistenteCNAB(u, "ValorPago");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(u, "DataCredito");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Type 3 marks a detail; batch headers and trailers are passed over here.
    if (LerCampoCNAB(cTipoRegistro, l) != "3") continue;
    const bool segmentoT = LerCampoCNAB(cSegmento, l) == "T";
    if (segmentoT) titulo = boleto->CriarTituloNaLista();
    // Details that come before the first T segment have no title to fill.
    if (titulo == nullptr) continue;
    if (segmentoT) {
      titulo->SeuNumero = Texto(LerSeuNumeroRetorno(l));
      titulo->NumeroDocumento = Texto(LerNumeroDocumentoRetorno(l));
      const int posCarteira = DefinePosicaoCarteiraRetorno();
      // The width follows the bank here: a TamanhoCarteira of 2 reads columns 39 and 40.
      titulo->SetCarteira(CampoLinha(l, posCarteira, posCarteira + TamanhoCarteira - 1));
      // The standard's carteira code is the title's characteristic; one that is
      // not a digit leaves the title's own.
      const std::string carac = LerCampoCNAB(cCarteira, l);
      if (TextoSoDigitos(carac)) {
        // A 0 or a number above 5 falls to the default and changes nothing.
        switch (Inteiro(carac)) {
          case 1: titulo->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
          case 2: titulo->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
          case 3: titulo->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
          case 4: titulo->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
          case 5: titulo->CaracTitulo = TVozuCaracTitulo::tcVendor; break;
          default: break;
        }
      }
      const std::string vencimento = DataComBarras(LerCampoCNAB(cVencimento, l));
      if (vencimento != "00/00/0000") titulo->SetVencimento(DataTexto(vencimento));
      titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
      titulo->SetNossoNumero(LerNossoNumeroRetorno(l));
      titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
      // Must precede LerMotivosRejeicaoRetorno, which reads this kind from the title.
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(Inteiro(LerCampoCNAB(cOcorrencia, l)));
      LerMotivosRejeicaoRetorno(l, titulo);
    } else {
      titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
      titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
      titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
      titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
      titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
      titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);
      titulo->ValorRecebido = LerValorCNAB(cValorPago, l);
      const std::string ocorrencia = LerDataOcorrenciaRetorno(l);
      if (ocorrencia != "00/00/0000") titulo->DataOcorrencia = DataTexto(ocorrencia);
      const std::string credito = DataComBarras(LerCampoCNAB(cDataCredito, l));
      if (credito != "00/00/0000") titulo->DataCredito = DataTexto(credito);
      // Called last, so none of the fields read above overwrites what it sets.
      LerDadosExtrasRetorno(l, titulo);
    }
  }
}

}  // namespace vero::boleto
