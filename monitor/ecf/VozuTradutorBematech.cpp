#include "monitor/ecf/VozuTradutorBematech.h"

#include <array>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::ecf {

using vero::fiscal_printer::EVozuECFErro;
using vero::fiscal_printer::TVozuECF;

namespace {

// Read and written with a point whatever the program's separator is: the
// separator of the process belongs to the other families.
const vero::rtl::TFormatSettings& Ponto() {
  static const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::Invariant();
  return fs;
}

double ValorOuZero(std::string_view ATexto) {
  double v = 0;
  return LeNumeroEmulacao(ATexto, v) ? v : 0;
}

double ValorObrigatorio(const std::string& ATexto) { return vero::rtl::StrToFloat(ATexto, Ponto()); }

std::string IndiceFPGDescricao(TVozuECF& AECF, const std::string& ADescricao) {
  if (auto* f = AECF.AchaFPGDescricao(ADescricao, true, true)) return f->Indice;
  throw EVozuECFErro("Forma de Pagamento: " + ADescricao + " não encontrada");
}

std::string IndiceFPGIndice(TVozuECF& AECF, const std::string& AIndice) {
  if (auto* f = AECF.AchaFPGIndice(AIndice)) return f->Indice;
  throw EVozuECFErro("Forma de Pagamento: " + AIndice + " não encontrada");
}

std::string IndiceCNFIndice(TVozuECF& AECF, const std::string& AIndice) {
  if (auto* c = AECF.AchaCNFIndice(AIndice)) return c->Indice;
  throw EVozuECFErro("Comprovante Não Fiscal: " + AIndice + " não encontrado");
}

// The subtotal discount or surcharge: an amount goes as written, a
// percentage becomes an amount over the subtotal.
std::string DescontoAcrescimoSubtotal(TVozuECF& AECF, const std::string& ATipo, const std::string& AForma,
                                      const std::string& AValor) {
  const std::string sinal = ATipo == "D" ? "-" : "";
  std::string valor = AValor;
  if (AForma != "$") valor = NumeroEmulacao(ValorObrigatorio(AValor) / 100 * AECF.Subtotal());
  return "ECF.SubtotalizaCupom( " + sinal + valor + " )";
}

// The item discount: a percentage goes as one, an amount as an amount with
// its kind, so that nothing is divided by a subtotal that may be zero.
struct TDescontoItem {
  std::string Valor;
  bool EmValor = false;
};

TDescontoItem DescontoItem(const std::string& AForma, const std::string& AValor) {
  const double v = ValorOuZero(AValor);
  if (v <= 0) return {"0", false};
  return {NumeroEmulacao(v), AForma != "%"};
}

// The arguments of a piece ("9,10" or "$,8"): a number names a field,
// anything else stands for itself.
std::vector<std::string> Argumentos(std::string_view AArgs, const std::vector<std::string>& ACampos) {
  std::vector<std::string> r;
  size_t inicio = 0;
  while (inicio <= AArgs.size()) {
    size_t fim = AArgs.find(',', inicio);
    if (fim == std::string_view::npos) fim = AArgs.size();
    const std::string arg(AArgs.substr(inicio, fim - inicio));
    int n = 0;
    r.push_back(vero::rtl::TryStrToInt(arg, n) && n > 0 ? CampoEmulacao(ACampos, static_cast<size_t>(n)) : arg);
    inicio = fim + 1;
  }
  return r;
}

std::string Peca(TVozuECF& AECF, std::string_view APeca, const std::vector<std::string>& ACampos) {
  const size_t doisPontos = APeca.find(':');
  const std::string_view nome = APeca.substr(0, doisPontos);
  const std::string_view resto =
      doisPontos == std::string_view::npos ? std::string_view() : APeca.substr(doisPontos + 1);

  int n = 0;
  if (vero::rtl::TryStrToInt(std::string(nome), n)) {
    const std::string campo = CampoEmulacao(ACampos, static_cast<size_t>(n));
    if (resto.empty()) return campo;
    if (resto == "c") return NumeroEmulacao(ValorOuZero(campo) / 100);
    if (resto == "v") return NumeroEmulacao(ValorOuZero(campo));
    if (resto == "fpg") return IndiceFPGDescricao(AECF, campo);
    if (resto == "fpgi") return IndiceFPGIndice(AECF, campo);
    if (resto == "cnfi") return IndiceCNFIndice(AECF, campo);
    if (resto == "coo") return campo.empty() ? AECF.NumCupom() : campo;
  } else if (nome == "subtotal") {
    return NumeroEmulacao(AECF.Subtotal());
  } else if (nome == "ultimoitem") {
    return std::to_string(AECF.NumUltimoItem());
  } else if (nome == "da") {
    const auto a = Argumentos(resto, ACampos);
    if (a.size() == 3) return DescontoAcrescimoSubtotal(AECF, a[0], a[1], a[2]);
  } else if (nome == "di" || nome == "dik") {
    const auto a = Argumentos(resto, ACampos);
    if (a.size() == 2) {
      const TDescontoItem d = DescontoItem(a[0], a[1]);
      if (nome == "di") return d.Valor;
      return d.EmValor ? ", \"$\"" : "";
    }
  }
  // The tables are ours: a piece we cannot read is a fault in them.
  throw vero::rtl::Exception("Tradução inválida: {" + std::string(APeca) + "}");
}

constexpr std::string_view kCRLF = "\r\n";

// Bematech functions by code. Codes with no equivalent follow as a blank.
constexpr TTraducaoEmulacao kBematech[] = {
    {"003", "", 0, 0, 0, "ECF.AbreCupom(\"{2}\")"},
    {"110", "", 2, 3, 4, "ECF.AbreCupom(\"{2}\")"},
    {"009", "", 0, 0, 0, "ECF.CancelaCupom"},
    {"011", "", 0, 0, 0, "ECF.CancelaItemVendido( {ultimoitem} )  "},
    {"012", "", 0, 0, 0, "ECF.CancelaItemVendido( {2} )  "},
    {"023", "", 0, 0, 0, "ECF.EfetuaPagamento( \"{2:fpg}\" , {3:c} )"},
    {"024", "", 0, 0, 0, "ECF.EfetuaPagamento( \"{2:fpg}\", {3:c}, \"{4}\" )"},
    {"028", "", 0, 0, 0,
     "{da:3,4,5}\r\nECF.EfetuaPagamento( \"{2:fpg}\" , {6:c} )\r\nECF.FechaCupom( \"{7}\" )"},
    {"029", "", 0, 0, 0,
     "ECF.SubtotalizaCupom\r\nECF.EfetuaPagamento( \"{2:fpg}\" , {subtotal} )\r\nECF.FechaCupom( \"{3}\" )"},
    {"040", "", 0, 0, 0, "{da:2,3,4}"},
    {"082", "", 0, 0, 0, "ECF.FechaCupom( \"{2}\" )"},
    {"085", "", 0, 0, 0, "ECF.ProgramaUnidadeMedida( \"{2}\" )"},
    {"089", "", 0, 0, 0, "ECF.VendeItem(\"{2}\", \"{3}\", \"{4}\", {6}, {8:c} ,{di:9,10}, \"{5}\"{dik:9,10} ) "},
    {"090", "", 0, 0, 0, "ECF.VendeItem(\"{2}\", \"{3}\", \"{4}\", {6}, {5} ,{di:$,8}, \"{10}\"{dik:$,8} ) "},
    {"260", "", 0, 0, 0, "ECF.EfetuaPagamento( \"{2}\",{3:c})"},
    {"281", "", 0, 0, 0, "ECF.EfetuaPagamento( \"{2}\",{3:c},\"{4}\")"},
    {"002", "", 0, 0, 0, "ECF.AbreCupomVinculado( {4:coo} , {2:fpg} )"},
    {"070", "", 0, 0, 0, "ECF.NaoFiscalCompleto({2:cnfi},{3},{4:fpgi})"},
    {"072", "", 0, 0, 0, "ECF.RelatorioGerencial({2})"},
    {"041", "", 0, 0, 0, "ECF.LeituraMemoriaFiscal({2},{3})"},
    {"042", "", 0, 0, 0, "ECF.LeituraMemoriaFiscal({2},{3})"},
    {"043", "", 0, 0, 0, "ECF.LeituraMemoriaFiscalSerial({2},{3})"},
    {"044", "", 0, 0, 0, "ECF.LeituraMemoriaFiscalSerial({2},{3})"},
    {"035", "", 0, 0, 0, "ECF.ImprimeCheque( {2}, {3}, {4}, {5}, {6} , {7} ) "},
    {"027", "", 0, 0, 0, "ECF.FechaRelatorio"},
    {"031", "", 0, 0, 0, "ECF.FechaRelatorio"},
    {"238", "", 0, 0, 0, "ECF.FechaRelatorio"},
    {"045", "", 0, 0, 0, "ECF.LeituraX"},
    {"071", "", 0, 0, 0, "ECF.ReducaoZ"},
    {"004", "", 0, 0, 0, "ECF.Abregaveta"},
    {"094", "", 0, 0, 0, "ECF.GavetaAberta"},
    {"005", "", 0, 0, 0, "ECF.TotalAcrescimos "},
    {"013", "", 0, 0, 0, "ECF.TotalCancelamentos"},
    {"014", "", 0, 0, 0, "ECF.CNPJ\r\nECF.IE"},
    {"019", "", 0, 0, 0, "ECF.DataHora"},
    {"022", "", 0, 0, 0, "ECF.TotalDescontos"},
    {"034", "", 0, 0, 0, "ECF.GrandeTotal"},
    {"054", "", 0, 0, 0, "ECF.NumECF"},
    {"055", "", 0, 0, 0, "ECF.NumCupom"},
    {"058", "", 0, 0, 0, "ECF.NumLoja"},
    {"061", "", 0, 0, 0, "ECF.NumSerie"},
    {"080", "", 0, 0, 0, "ECF.SubTotal"},
    {"083", "", 0, 0, 0, "ECF.NumUltItem"},
    {"095", "", 0, 0, 0, "ECF.Estado "},
    {"106", "", 0, 0, 0, "ECF.NumVersao"},
    {"266", "", 0, 0, 0, "ECF.Modelo"},
    {"010", "", 0, 0, 0, "ECF.CancelaImpressaoCheque"},
    {"101", "", 0, 0, 0, "ECF.ChequePronto"},
    {"046", "", 0, 0, 0, ""},
    // No equivalent.
    {"001", "", 0, 0, 0, " "}, {"006", "", 0, 0, 0, " "}, {"008", "", 0, 0, 0, " "}, {"015", "", 0, 0, 0, " "},
    {"017", "", 0, 0, 0, " "}, {"018", "", 0, 0, 0, " "}, {"020", "", 0, 0, 0, " "}, {"021", "", 0, 0, 0, " "},
    {"025", "", 0, 0, 0, " "}, {"026", "", 0, 0, 0, " "}, {"030", "", 0, 0, 0, " "}, {"032", "", 0, 0, 0, " "},
    {"033", "", 0, 0, 0, " "}, {"036", "", 0, 0, 0, " "}, {"037", "", 0, 0, 0, " "}, {"038", "", 0, 0, 0, " "},
    {"039", "", 0, 0, 0, " "}, {"047", "", 0, 0, 0, " "}, {"048", "", 0, 0, 0, " "}, {"049", "", 0, 0, 0, " "},
    {"050", "", 0, 0, 0, " "}, {"051", "", 0, 0, 0, " "}, {"053", "", 0, 0, 0, " "}, {"056", "", 0, 0, 0, " "},
    {"057", "", 0, 0, 0, " "}, {"059", "", 0, 0, 0, " "}, {"060", "", 0, 0, 0, " "}, {"062", "", 0, 0, 0, " "},
    {"063", "", 0, 0, 0, " "}, {"064", "", 0, 0, 0, " "}, {"065", "", 0, 0, 0, " "}, {"066", "", 0, 0, 0, " "},
    {"067", "", 0, 0, 0, " "}, {"068", "", 0, 0, 0, " "}, {"069", "", 0, 0, 0, " "}, {"073", "", 0, 0, 0, " "},
    {"074", "", 0, 0, 0, " "}, {"075", "", 0, 0, 0, " "}, {"076", "", 0, 0, 0, " "}, {"077", "", 0, 0, 0, " "},
    {"078", "", 0, 0, 0, " "}, {"079", "", 0, 0, 0, " "}, {"081", "", 0, 0, 0, " "}, {"084", "", 0, 0, 0, " "},
    {"086", "", 0, 0, 0, " "}, {"087", "", 0, 0, 0, " "}, {"088", "", 0, 0, 0, " "}, {"091", "", 0, 0, 0, " "},
    {"092", "", 0, 0, 0, " "}, {"093", "", 0, 0, 0, " "}, {"096", "", 0, 0, 0, " "}, {"097", "", 0, 0, 0, " "},
    {"098", "", 0, 0, 0, " "}, {"099", "", 0, 0, 0, " "}, {"100", "", 0, 0, 0, " "}, {"102", "", 0, 0, 0, " "},
    {"103", "", 0, 0, 0, " "}, {"104", "", 0, 0, 0, " "}, {"105", "", 0, 0, 0, " "}, {"195", "", 0, 0, 0, " "},
    {"197", "", 0, 0, 0, " "}, {"198", "", 0, 0, 0, " "}, {"199", "", 0, 0, 0, " "}, {"200", "", 0, 0, 0, " "},
    {"201", "", 0, 0, 0, " "}, {"262", "", 0, 0, 0, " "}, {"263", "", 0, 0, 0, " "}, {"279", "", 0, 0, 0, " "},
    {"280", "", 0, 0, 0, " "},
};

}  // namespace

std::vector<std::string> CamposEmulacao(std::string_view ALinha, char ASeparador) {
  std::vector<std::string> campos;
  size_t inicio = 0;
  while (true) {
    const size_t fim = ALinha.find(ASeparador, inicio);
    campos.push_back(vero::rtl::Trim(ALinha.substr(inicio, fim == std::string_view::npos ? std::string_view::npos
                                                                                          : fim - inicio)));
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  return campos;
}

std::string CampoEmulacao(const std::vector<std::string>& ACampos, size_t n) {
  return n >= 1 && n <= ACampos.size() ? ACampos[n - 1] : std::string();
}

const TTraducaoEmulacao* AchaTraducaoEmulacao(std::span<const TTraducaoEmulacao> ATabela, const std::string& AFuncao) {
  const std::string nome = vero::rtl::UpperCase(AFuncao);
  for (const TTraducaoEmulacao& e : ATabela)
    if (e.Codigo == AFuncao || (!e.Nome.empty() && e.Nome == nome)) return &e;
  return nullptr;
}

std::string ExpandeTraducaoEmulacao(TVozuECF& AECF, const TTraducaoEmulacao& AEntrada,
                                    const std::vector<std::string>& ACampos) {
  if (AEntrada.CampoDocumento != 0) {
    // Cleared first: a refused identification leaves none behind.
    auto& consumidor = AECF.Consumidor();
    consumidor.Zera();
    consumidor.AtribuiConsumidor(CampoEmulacao(ACampos, AEntrada.CampoDocumento),
                                 CampoEmulacao(ACampos, AEntrada.CampoNome),
                                 CampoEmulacao(ACampos, AEntrada.CampoEndereco));
  }
  std::string r;
  const std::string_view s = AEntrada.Saida;
  size_t i = 0;
  while (i < s.size()) {
    const size_t abre = s.find('{', i);
    if (abre == std::string_view::npos) {
      r.append(s.substr(i));
      break;
    }
    const size_t fecha = s.find('}', abre);
    if (fecha == std::string_view::npos) throw vero::rtl::Exception("Tradução inválida: " + std::string(s));
    r.append(s.substr(i, abre - i));
    r += Peca(AECF, s.substr(abre + 1, fecha - abre - 1), ACampos);
    i = fecha + 1;
  }
  return r;
}

std::string NumeroEmulacao(double AValor) { return vero::rtl::FloatToStr(AValor, Ponto()); }

bool LeNumeroEmulacao(std::string_view ATexto, double& AValor) {
  return vero::rtl::TryStrToFloat(ATexto, AValor, Ponto());
}

std::span<const TTraducaoEmulacao> TabelaBematech() { return kBematech; }

std::string TraduzTextoEmulacao(const std::string& ATexto,
                                const std::function<std::string(const std::string&)>& ATraduzLinha) {
  vero::rtl::TStringList linhas;
  linhas.SetText(ATexto);
  std::string r;
  for (int i = 0; i < linhas.Count(); ++i) r += ATraduzLinha(linhas[i]) + std::string(kCRLF);
  return r;
}

std::string ParametroBemafi(const std::string& ALinha, size_t n) {
  return CampoEmulacao(CamposEmulacao(ALinha, '|'), n);
}

std::string TVozuTradutorBematech::TraduzBemafi(const std::string& ATexto) {
  return TraduzTextoEmulacao(ATexto, [this](const std::string& l) { return TraduzLinhaBemafi(l); });
}

std::string TVozuTradutorBematech::TraduzLinhaBemafi(const std::string& ALinha) {
  if (!fECF.Ativo()) fECF.Ativar();
  const auto campos = CamposEmulacao(ALinha, '|');
  const TTraducaoEmulacao* e = AchaTraducaoEmulacao(kBematech, campos[0]);
  return e ? ExpandeTraducaoEmulacao(fECF, *e, campos) : std::string();
}

}  // namespace vero::monitor::ecf
