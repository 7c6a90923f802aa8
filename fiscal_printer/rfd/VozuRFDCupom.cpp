#include "fiscal_printer/rfd/VozuRFDCupom.h"

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "fiscal_printer/rfd/VozuRFDArquivos.h"
#include "fiscal_printer/rfd/VozuRFDRegistros.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::EVozuException;

namespace {

char SimNao(const std::string& AValue, const char* AMensagem) {
  const std::string v = UpperCase(AValue);
  if (v != "S" && v != "N") throw EVozuException(AMensagem);
  return v[0];
}

std::string Decimal(double AValue) { return vero::foundation::FloatToString(AValue, '.'); }

double LerDecimal(const TMemIniFile& AIni, const std::string& ASecao, const char* AChave, double ADefault) {
  return LerDecimalRFD(AIni.ReadString(ASecao, AChave, ""), ADefault);
}

// A one-character value; empty keeps the default.
char LerCaractere(const TMemIniFile& AIni, const std::string& ASecao, const char* AChave, char ADefault) {
  const std::string texto = AIni.ReadString(ASecao, AChave, std::string(1, ADefault));
  return texto.empty() ? ADefault : texto[0];
}

vero::rtl::TDateTime LerData(const TMemIniFile& AIni, const std::string& ASecao, const char* AChave,
                             vero::rtl::TDateTime ADefault) {
  const std::string texto = AIni.ReadString(ASecao, AChave, "");
  return Trim(texto).empty() ? ADefault : LerDataRFD(texto);
}

std::string SecaoItem(size_t AIndice) { return "Item_Cupom" + vero::foundation::Poem_Zeros(static_cast<int64_t>(AIndice), 3); }
std::string SecaoPagamento(size_t AIndice) {
  return "Pagamento_Cupom" + vero::foundation::Poem_Zeros(static_cast<int64_t>(AIndice), 2);
}

std::string Num(int64_t AValue) { return IntToStr(AValue); }

// The last non-empty line of a log, without its hash.
std::string UltimaLinha(const std::string& AArquivo) {
  if (!FileExists(AArquivo)) return "";
  const auto linhas = LinhasDoTexto(vero::foundation::CarregarArquivo(AArquivo));
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
    if (!Trim(*it).empty()) return *it;
  return "";
}

}  // namespace

// ---------------------------------------------------------------- item and payment

void TVozuRFDItemCupom::SetCancelado(const std::string& AValue) {
  fCancelado = SimNao(AValue, "Valores válidos para TVozuRFDItemCupom.Cancelado, \"S\" ou \"N\"");
}

void TVozuRFDPagamentoCupom::SetDescricao(const std::string& AValue) {
  fDescricao = vero::foundation::LeftStrNativeString(AValue, 15);
}

// ---------------------------------------------------------------- receipt

TVozuRFDCupom::TVozuRFDCupom(TVozuRFD& AOwner) : fOwner(AOwner) {}
TVozuRFDCupom::~TVozuRFDCupom() = default;

void TVozuRFDCupom::SetCancelado(const std::string& AValue) {
  fCancelado = SimNao(AValue, "Valores válidos para TVozuRFDE14.Cancelado, \"S\" ou \"N\"");
}

void TVozuRFDCupom::SetArqINI(const std::string& AValue) {
  fArqINI = AValue;
  LerINI();
}

bool TVozuRFDCupom::Aberto() const { return !fArqINI.empty() && FileExists(fArqINI); }

void TVozuRFDCupom::Limpar() {
  CCF = 0;
  COO = 0;
  SubTotal = 0;
  Desconto = 0;
  DataEmissao = 0;
  TipoDesconto = 'V';
  TipoAcrescimo = 'V';
  Acrescimo = 0;
  OrdemDA = 'D';
  fCancelado = 'N';
  TotalLiquido = 0;
  NomeConsumidor.clear();
  DoctoConsumidor.clear();
  Itens.clear();
  Pagamentos.clear();
}

void TVozuRFDCupom::LerINI() {
  if (!Aberto()) return;
  TMemIniFile ini(fArqINI);
  ini.SetStripQuotes(false);
  Limpar();
  const std::string s = "Cupom";
  CCF = ini.ReadInteger(s, "CCF", CCF);
  COO = ini.ReadInteger(s, "COO", COO);
  SubTotal = LerDecimal(ini, s, "SubTotal", SubTotal);
  Desconto = LerDecimal(ini, s, "Desconto", Desconto);
  DataEmissao = LerData(ini, s, "DataEmissao", DataEmissao);
  TipoDesconto = LerCaractere(ini, s, "TipoDesconto", TipoDesconto);
  TipoAcrescimo = LerCaractere(ini, s, "TipoAcrescimo", TipoAcrescimo);
  Acrescimo = LerDecimal(ini, s, "Acrescimo", Acrescimo);
  OrdemDA = LerCaractere(ini, s, "OdemDA", OrdemDA);
  SetCancelado(std::string(1, LerCaractere(ini, s, "Cancelado", fCancelado)));
  TotalLiquido = LerDecimal(ini, s, "TotalLiquido", TotalLiquido);
  NomeConsumidor = ini.ReadString(s, "NomeConsumidor", NomeConsumidor);
  DoctoConsumidor = ini.ReadString(s, "DoctoConsumidor", DoctoConsumidor);

  for (size_t i = 0;; ++i) {
    const std::string sec = SecaoItem(i);
    const std::string descricao = ini.ReadString(sec, "Descricao", "*FIM*");
    if (descricao == "*FIM*") break;
    auto item = std::make_unique<TVozuRFDItemCupom>();
    item->Descricao = descricao;
    item->Codigo = ini.ReadString(sec, "Codigo", "");
    item->Qtd = LerDecimal(ini, sec, "Qtd", 0);
    item->ValorUnit = LerDecimal(ini, sec, "ValorUnit", 0);
    item->Aliquota = ini.ReadString(sec, "Aliquota", "");
    item->Unidade = ini.ReadString(sec, "Unidade", "");
    item->Desconto = LerDecimal(ini, sec, "Desconto", 0);
    item->Acrescimo = LerDecimal(ini, sec, "Acrescimo", 0);
    item->SetCancelado(std::string(1, LerCaractere(ini, sec, "Cancelado", 'N')));
    Itens.push_back(std::move(item));
  }
  for (size_t i = 0;; ++i) {
    const std::string sec = SecaoPagamento(i);
    const std::string descricao = ini.ReadString(sec, "Descricao", "*FIM*");
    if (descricao == "*FIM*") break;
    auto pag = std::make_unique<TVozuRFDPagamentoCupom>();
    pag->SetDescricao(descricao);
    pag->ValorPago = LerDecimal(ini, sec, "ValorPago", 0);
    Pagamentos.push_back(std::move(pag));
  }
}

void TVozuRFDCupom::GravarINI() {
  // Built whole from memory: sections of a longer earlier state do not
  // survive a shorter one.
  TMemIniFile ini;
  const std::string s = "Cupom";
  ini.WriteInteger(s, "CCF", CCF);
  ini.WriteInteger(s, "COO", COO);
  ini.WriteString(s, "SubTotal", Decimal(SubTotal));
  ini.WriteString(s, "Desconto", Decimal(Desconto));
  ini.WriteString(s, "DataEmissao", vero::foundation::DtoS(DataEmissao));
  ini.WriteString(s, "TipoDesconto", std::string(1, TipoDesconto));
  ini.WriteString(s, "TipoAcrescimo", std::string(1, TipoAcrescimo));
  ini.WriteString(s, "Acrescimo", Decimal(Acrescimo));
  ini.WriteString(s, "OdemDA", std::string(1, OrdemDA));
  ini.WriteString(s, "Cancelado", std::string(1, fCancelado));
  ini.WriteString(s, "TotalLiquido", Decimal(TotalLiquido));
  ini.WriteString(s, "NomeConsumidor", SemQuebras(NomeConsumidor));
  ini.WriteString(s, "DoctoConsumidor", SemQuebras(DoctoConsumidor));
  for (size_t i = 0; i < Itens.size(); ++i) {
    const TVozuRFDItemCupom& item = *Itens[i];
    const std::string sec = SecaoItem(i);
    ini.WriteString(sec, "Codigo", SemQuebras(item.Codigo));
    ini.WriteString(sec, "Descricao", SemQuebras(item.Descricao));
    ini.WriteString(sec, "Qtd", Decimal(item.Qtd));
    ini.WriteString(sec, "ValorUnit", Decimal(item.ValorUnit));
    ini.WriteString(sec, "Aliquota", SemQuebras(item.Aliquota));
    ini.WriteString(sec, "Unidade", SemQuebras(item.Unidade));
    ini.WriteString(sec, "Desconto", Decimal(item.Desconto));
    ini.WriteString(sec, "Acrescimo", Decimal(item.Acrescimo));
    ini.WriteString(sec, "Cancelado", std::string(1, item.Cancelado()));
  }
  for (size_t i = 0; i < Pagamentos.size(); ++i) {
    const std::string sec = SecaoPagamento(i);
    ini.WriteString(sec, "Descricao", SemQuebras(Pagamentos[i]->Descricao()));
    ini.WriteString(sec, "ValorPago", Decimal(Pagamentos[i]->ValorPago));
  }
  ini.Rename(fArqINI, false);
  ini.UpdateFile();
}

void TVozuRFDCupom::Finalizar() {
  if (!Aberto()) {
    Limpar();
    return;
  }
  const std::string e14 = fOwner.NomeLog("e14.txt");
  const std::string e15 = fOwner.NomeLog("e15.txt");
  const std::string e21 = fOwner.NomeLog("e21.txt");
  // The logs are written one after the other; after a stop between two of
  // them the receipt is finished again, and each log already holding it
  // (its last line is this receipt's) is left alone.
  const std::string coo = vero::foundation::Poem_Zeros(COO, 6);
  const std::string ccf = vero::foundation::Poem_Zeros(CCF, 6);

  if (!Itens.empty()) {
    const std::string ultima = UltimaLinha(e15);
    if (ultima.compare(0, 12, coo + ccf) != 0) {
      std::vector<std::string> linhas;
      for (size_t i = 0; i < Itens.size(); ++i) linhas.push_back(LinhaL15(static_cast<int>(i) + 1, *Itens[i]));
      fOwner.GravarLinhasLog(e15, linhas);
    }
  }
  if (!Pagamentos.empty()) {
    const std::string ultima = UltimaLinha(e21);
    if (ultima.compare(0, 12, coo + ccf) != 0) {
      const int32_t gnf = fOwner.ContadorECF(fOwner.ECF() ? fOwner.ECF()->NumGNF() : "");
      std::vector<std::string> linhas;
      for (const auto& p : Pagamentos) linhas.push_back(LinhaL21(*p, gnf));
      fOwner.GravarLinhasLog(e21, linhas);
    }
  }
  {
    const std::string ultima = UltimaLinha(e14);
    if (ultima.compare(0, 12, ccf + coo) != 0) fOwner.GravarLinhasLog(e14, {LinhaL14()});
  }
  Limpar();
  if (!DeleteFile(fArqINI) && FileExists(fArqINI))
    throw EFCreateError("Unable to delete file \"" + fArqINI + "\"");
}

std::string TVozuRFDCupom::LinhaL14() const {
  return MontarLinhaRFD(kLayoutL14, {Num(CCF), Num(COO), vero::foundation::DtoS(DataEmissao),
                                     Num(CentavosRFD(SubTotal)), Num(CentavosRFD(Desconto)),
                                     std::string(1, TipoDesconto), Num(CentavosRFD(Acrescimo)),
                                     std::string(1, TipoAcrescimo), Num(CentavosRFD(TotalLiquido)),
                                     std::string(1, fCancelado), "0", std::string(1, OrdemDA), NomeConsumidor,
                                     DoctoConsumidor});
}

std::string TVozuRFDCupom::LinhaL15(int ANumItem, const TVozuRFDItemCupom& AItem) const {
  const bool arredonda = fOwner.ECF() && fOwner.ECF()->Arredonda();
  const double bruto = AItem.Qtd * AItem.ValorUnit - AItem.Desconto + AItem.Acrescimo;
  const int64_t total = arredonda ? CentavosRFD(bruto) : vero::foundation::ArredondarPrecisao(bruto * 100);
  const int decQtd = ContarDecimais(AItem.Qtd);
  const int decValor = ContarDecimais(AItem.ValorUnit);
  const std::string unidade = Trim(AItem.Unidade).empty() ? std::string("UN") : AItem.Unidade;
  return MontarLinhaRFD(kLayoutL15,
                        {Num(COO), Num(CCF), Num(ANumItem), AItem.Codigo, AItem.Descricao,
                         Num(InteiroComDecimais(AItem.Qtd, decQtd)), unidade,
                         Num(InteiroComDecimais(AItem.ValorUnit, decValor)), Num(CentavosRFD(AItem.Desconto)),
                         Num(CentavosRFD(AItem.Acrescimo)), Num(total), AItem.Aliquota,
                         std::string(1, AItem.Cancelado()), "0", arredonda ? "A" : "T", Num(decQtd),
                         Num(decValor)});
}

std::string TVozuRFDCupom::LinhaL21(const TVozuRFDPagamentoCupom& APagamento, int32_t AGNF) const {
  return MontarLinhaRFD(kLayoutL21, {Num(COO), Num(CCF), Num(AGNF), APagamento.Descricao(),
                                     Num(CentavosRFD(APagamento.ValorPago)), "N", "0"});
}

}  // namespace vero::fiscal_printer
