/*
 * Supplies one bank's rules for boletos: the barcode, printed numbers, CNAB 400 remittance and the
 * reading of its return. Layouts are written as differences from the standard CNAB records and
 * registered by the constructor together with the occurrence table. Remittance lines are appended
 * to one vector in the order header, details, trailer, and the vector's size numbers the details
 * and the trailer. The return reader checks bank and assignor code before it replaces the shared
 * list of titles, then adds one title for each detail line. Every CNAB 240 entry point here
 * throws.
 */
#include "boleto/banks/VozuBancoVotorantim.h"

#include "boleto/banks/tabelas/VozuBancoVotorantimOcorrencias.h"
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
// The bank's name takes 80-99, so the date starts at 100.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"Banco", 77, 3, F::Numero, "655"}),
    TrocarCampo({"NomeBanco", 80, 20, F::Texto, "BANCO VOTORANTIM S/A"}),
    TrocarCampo({"DataGravacao", 100, 6, F::Data}),
    IncluirCampo({"Identificacao2", 390, 2, F::Texto, "CL"}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
// The return reader uses this layout too, for the bank number, date and sequence of the return's
// first line. A column moved for the remittance therefore moves for the return as well.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Votorantim", R::Header400, kDifHeader400};
  return t;
}

// From the nosso número at 63 up to the second instruction at 127 the fields lie back to back:
// number 63-72, carteira 73-75, occurrence 76-77, document 78-87, due date 88-93 and so on. That
// is why so many standard fields are replaced here, and why a changed width shifts all that
// follow. The due date appears twice, at 88 and at 369.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricaoCedente", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"Zeros18", 18, 2, F::Numero, "00"}),
    IncluirCampo({"Convenio", 20, 10, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"Carteira", 73, 3, F::Numero}),
    TrocarCampo({"Ocorrencia", 76, 2, F::Numero}),
    TrocarCampo({"NumeroDocumento", 78, 10, F::Numero}),
    TrocarCampo({"Vencimento", 88, 6, F::Data}),
    TrocarCampo({"ValorDocumento", 94, 13, F::Centavos}),
    IncluirCampo({"Banco", 107, 3, F::Numero, "655"}),
    IncluirCampo({"Agencia", 110, 5, F::Numero}),
    IncluirCampo({"EspecieDoc", 115, 2, F::Numero}),
    TrocarCampo({"Aceite", 117, 1, F::Texto}),
    TrocarCampo({"DataDocumento", 118, 6, F::Data}),
    IncluirCampo({"Instrucao1", 124, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 126, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 138, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 151, 6, F::Data}),
    TrocarCampo({"ValorDesconto", 157, 13, F::Centavos}),
    TrocarCampo({"ValorIOF", 170, 13, F::Centavos}),
    TrocarCampo({"ValorAbatimento", 183, 13, F::Centavos}),
    TrocarCampo({"TipoSacado", 196, 2, F::Numero}),
    TrocarCampo({"CNPJCPFSacado", 198, 14, F::Numero}),
    TrocarCampo({"NomeSacado", 212, 40, F::Texto}),
    TrocarCampo({"EnderecoSacado", 252, 37, F::Texto}),
    TrocarCampo({"BairroSacado", 292, 12, F::Texto}),
    TrocarCampo({"CEPSacado", 304, 8, F::Texto}),
    TrocarCampo({"CidadeSacado", 312, 15, F::Texto}),
    TrocarCampo({"UFSacado", 327, 2, F::Texto}),
    IncluirCampo({"NomeAvalista", 329, 40, F::Texto}),
    IncluirCampo({"Vencimento2", 369, 6, F::Data}),
    IncluirCampo({"DiasProtesto", 375, 2, F::Numero}),
    IncluirCampo({"Zero377", 377, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Votorantim", R::Detalhe400, kDifDetalhe400};
  return t;
}

// Motivos is taken out and put back at 367-374, eight columns for four two-digit reasons;
// ProcessarRetorno400 counts on that width. The occurrence follows directly on the two-column
// carteira at 99.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 99, 2, F::Texto}),
    TrocarCampo({"Ocorrencia", 101, 2, F::Numero}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 367, 8, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Votorantim", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Holds function addresses only, so it can be constexpr while each layout is built on its first
// use.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Keeps the last n characters. A shorter text comes back as it is, without padding, so callers
// that need a fixed width pad the result. The size test also keeps the unsigned subtraction from
// wrapping around.
std::string Ultimos(const std::string& texto, size_t n) { return texto.size() > n ? texto.substr(texto.size() - n) : texto; }

// Every species other than DS and CC is sent as "01", so one such as "NP" goes out like DM and is
// read back from a return as DM.
std::string CodigoEspecie(const std::string& especie) {
  const std::string e = vero::rtl::Trim(especie);
  if (e == "DS") return "08";
  if (e == "CC") return "31";
  return "01";
}

// The noreturn mark lets the functions below that promise a string consist of this call alone,
// with no return statement.
[[noreturn]] void Sem240() { throw vero::rtl::Exception("CNAB 240 não implementado."); }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoVotorantim(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoVotorantim>(owner);
}

// TamanhoMaximoNossoNum matches the ten columns of NossoNumero in both detail layouts, and the
// agency's five digits match its field at 110-114.
TVozuBancoVotorantim::TVozuBancoVotorantim(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasVotorantim);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 655;
  Digito = 6;
  Nome = "Banco Votorantim";
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 5;
  TamanhoConta = 10;
  TamanhoCarteira = 3;
  LayoutVersaoArquivo = 87;
  LayoutVersaoLote = 45;
}

// Remainder 0 gives 1 and remainder 1 gives 0, the reverse of the usual rule.
std::string TVozuBancoVotorantim::DigitoNossoNumero(TVozuTitulo* titulo) {
  // The calculator is reached by reference, so the standard calculation is set up again before
  // each use instead of relying on what an earlier caller left. Only its weighted sum is taken.
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  // Remainders 0 and 1 need their own answer because 11 minus them has two digits. A sum of 44
  // leaves 0 and gives "1", 45 leaves 1 and gives "0", and 46 leaves 2 and gives "9".
  const int resto = calc.Soma % 11;
  if (resto == 0) return "1";
  if (resto == 1) return "0";
  return std::to_string(11 - resto);
}

std::string TVozuBancoVotorantim::DescricaoMotivoRejeicao(T tipo, int motivo) {
  // Only these two occurrence types have reasons with a text; for any other the caller gets an
  // empty description.
  if (tipo != T::toRetornoInstrucaoRejeitada && tipo != T::toRetornoRegistroRecusado) return "";
  // The reason is looked up without leading zeros, 7 as "7", while the fallback shows three
  // digits: "007 - Outros Motivos".
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosVotorantim, tipo, std::to_string(motivo));
  return m != nullptr ? std::string(m->Texto) : Poem_Zeros(motivo, 3) + " - Outros Motivos";
}

// The free field drops the first of the nosso número's ten digits.
std::string TVozuBancoVotorantim::ComporCodigoBarras(TVozuTitulo* titulo) {
  // Raw counts ten-thousandths, so adding 50 before dividing by 100 rounds to the nearest centavo:
  // 123.4567 is 1234567, which gives 12346.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  // The text has 43 digits: bank 3, currency 1, due factor 4, amount 10, then the free field of 10
  // + 3 + 10 + 2 = 25. InserirDigitoCodigoBarras adds the check digit that makes it 44. In the
  // free field "1234567890" appears as "0234567890".
  const std::string texto = Poem_Zeros(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                            Poem_Zeros(centavos, 10) + PadLeft(Cedente()->Convenio, 10, '0') + "500" +
                            PadLeft(Ultimos(titulo->GetNossoNumero(), 9), 10, '0') + "00";
  return InserirDigitoCodigoBarras(texto);
}

std::string TVozuBancoVotorantim::FormataNossoNumero(TVozuTitulo* titulo) {
  // Prints the same nine digits the barcode carries, without a check digit: "1234567890" reads
  // "234567890" and "123" reads "000000123".
  return PadLeft(Ultimos(titulo->GetNossoNumero(), 9), 9, '0');
}

// The account is stored in ten digits; its last eight are printed, so the
// digits of a short account are not cut away.
std::string TVozuBancoVotorantim::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // Agency "1", account "0000123456" and digit "7" print as "00001 / 001234567". An empty account
  // digit prints as 0.
  return PadLeft(Ultimos(c->Agencia(), 5), 5, '0') + " / " + PadLeft(Ultimos(c->Conta(), 8), 8, '0') +
         PadLeft(c->ContaDigito, 1, '0');
}

// The standard CodigoCedente field is removed from this header, so the assignor appears here by
// name only; the agreement number travels in each detail.
void TVozuBancoVotorantim::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"NomeCedente", Cedente()->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

// None of these four looks at its arguments, so a CNAB 240 request fails at once and leaves no
// partial output.
std::string TVozuBancoVotorantim::MontarHeaderRemessa240(int) { Sem240(); }
std::string TVozuBancoVotorantim::MontarDetalheRemessa240(TVozuTitulo*) { Sem240(); }
std::string TVozuBancoVotorantim::MontarTrailerRemessa240(const std::vector<std::string>&) { Sem240(); }
void TVozuBancoVotorantim::ProcessarRetorno240(const std::vector<std::string>&) { Sem240(); }

// The detail goes as built: the bank takes the payer's texts in the case given.
void TVozuBancoVotorantim::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // A payer who is neither person nor company is still accepted and goes out as "03".
  const char* pessoa = s->Pessoa == TVozuPessoa::pFisica     ? "01"
                       : s->Pessoa == TVozuPessoa::pJuridica ? "02"
                                                             : "03";
  // SeuNumero carries the document number, padded on the left to 25. An occurrence type without a
  // code of its own is given "01" as fallback. The sequence is worked out before the line is
  // added, so the first detail after the header gets 2.
  remessa.push_back(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricaoCedente", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"SeuNumero", PadLeft(titulo->NumeroDocumento, 25)},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia",
           CodigoRemessaDoTipo(kCodigosDetalheVotorantim, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Agencia", Ultimos(c->Agencia(), 5)},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", vero::rtl::Trim(titulo->Instrucao1)},
          {"Instrucao2", vero::rtl::Trim(titulo->Instrucao2)},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", vero::rtl::Trim(s->Logradouro) + " " + vero::rtl::Trim(s->Numero)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->NomeAvalista()},
          {"Vencimento2", TValorCNAB::Data(titulo->Vencimento())},
          {"DiasProtesto", static_cast<int64_t>(titulo->DiasDeProtesto())},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      }));
}

// Must come after the last detail, as its sequence is the count of lines already present plus one.
void TVozuBancoVotorantim::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

void TVozuBancoVotorantim::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  // The first detail is needed for the assignor's tax data, so a return with fewer than two lines
  // ends here with an out-of-range exception.
  const std::string& l1 = retorno.at(1);
  const TLayoutCNAB h = Header400(), d = DetalheRetorno400();
  // The default of -1 makes an unreadable bank field fail the comparison like a foreign bank
  // number.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string codigoCedente = vero::rtl::Trim(CampoLinha(l0, 27, 36));
  const std::string inscricao = CampoLinha(l1, 4, 17);
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(LerCampoCNAB(h, "Sequencia", l0)));
  // Unless the assignor is to be read from the file, the file must belong to the configured one.
  // The configured code is filled to ten places to match columns 27-36: "12345" is compared as
  // "0000012345". The exception comes before the list is cleared, so the titles already there
  // stay.
  if (!boleto->LeCedenteRetorno && PadLeft(c->CodigoCedente, 10, '0') != codigoCedente)
    throw vero::rtl::Exception("Código do Cedente do arquivo inválido " + codigoCedente);
  // This is set in both modes. Only 1 means a person; any other value, an unreadable one included,
  // counts as a company.
  c->SetTipoInscricao(NumeroOuZero(CampoLinha(l1, 2, 3)) == 1 ? TVozuPessoaCedente::pFisica
                                                              : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    try {
      c->SetCNPJCPF(inscricao);
    } catch (const vero::rtl::Exception&) {
      // A tax number the assignor refuses leaves its own in place.
    }
    c->CodigoCedente = codigoCedente;
  }

  // Cleared only once every check on the file has passed.
  boleto->ListadeBoletos()->Clear();
  // These fields are looked up once by name, ahead of the loop, rather than again for each line.
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  // The header and the last line are left out, and lines not starting with "1" are skipped.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    const int codigo = static_cast<int>(NumeroOuZero(LerCampoCNAB(cOcorrencia, linha)));
    const T tipo = TipoOcorrenciaDoCodigo(codigo);
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    // The return has two columns for the carteira where the remittance has three, so the value
    // read can be shorter than the one sent.
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    // Reasons are read only for these two codes. The loop takes four pairs and its limit of 8 is
    // the width of Motivos in kDifRetorno400, so the two must change together. "00" marks an
    // unused pair: "05120000" gives 05 and 12.
    if (codigo == 3 || codigo == 16) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha);
      for (size_t m = 0; m < 8; m += 2) {
        const std::string motivo = motivos.substr(m, 2);
        if (motivo == "00") continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
      }
    }
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    // Columns 147-148 hold the day of the due date; "00" there means no date, and the title's own
    // is left alone.
    if (CampoLinha(linha, 147, 148) != "00") titulo->SetVencimento(LerDataCNAB(cVencimento, linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    const std::string especie = LerCampoCNAB(d, "EspecieDoc", linha);
    const int64_t codigoEspecie = NumeroOuZero(especie);
    // Undoes CodigoEspecie. Comparing numbers lets "01" and " 1" both mean DM, while an unknown
    // code is kept as the text read.
    titulo->EspecieDoc = codigoEspecie == 1 ? "DM" : codigoEspecie == 8 ? "DS" : codigoEspecie == 31 ? "CC" : especie;
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    // The amount received is stored as ValorPago; ValorRecebido is not set here.
    titulo->ValorPago = LerValorCNAB(d, "ValorRecebido", linha);
    // The field is a whole number of hundredths, so 250 becomes 2.5.
    titulo->ValorMoraJuros = NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    // As with the due date, a day of "00" means no credit date was sent.
    if (CampoLinha(linha, 296, 297) != "00") titulo->DataCredito = LerDataCNAB(cCredito, linha);
  }
}

}  // namespace vero::boleto
