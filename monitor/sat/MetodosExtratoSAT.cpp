#include "monitor/sat/MetodosExtratoSAT.h"

#include <string>

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATExtratoClass.h"
#include "documents/sat/VozuSATExtratoReportClass.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/sat/VozuLibSATRespostas.h"
#include "monitor/sat/VozuObjetoSAT.h"

namespace vero::monitor::sat {

using vero::rtl::Exception;

namespace {

constexpr auto kCodificacao = TVozuLibCodificacao::codUTF8;

// The sale receipt on the printer the command names.
void ImprimirVenda(TVozuObjetoSAT& ADono, const std::string& ACFe, const std::string& AImpressora) {
  ADono.DoConfiguraExtratoSAT(AImpressora, false);
  ADono.CarregarDadosVenda(ACFe);
  ADono.SAT().ImprimirExtrato();
}

// The PDF's file and the XML of the document printed; the PDF answers
// carry no extra text.
void ResponderPDF(TMetodoSAT& AMetodo, TVozuObjetoSAT& ADono, const std::string& AXML) {
  TPadraoSATResposta registro("CFe", ADono.GetTipoResposta(), kCodificacao);
  registro.Arquivo = ADono.SAT().Extrato()->NomeDocumento();
  registro.XML = AXML;
  AMetodo.Cmd().SetResposta("\r\n" + registro.GerarTexto());
}

}  // namespace

void TMetodoImprimirExtratoVenda::Execute() { ImprimirVenda(Dono(), Param(0), Param(1)); }

void TMetodoImprimirExtratoResumido::Execute() {
  Dono().DoConfiguraExtratoSAT(Param(1), false);
  Dono().CarregarDadosVenda(Param(0));
  SAT().ImprimirExtratoResumido();
}

void TMetodoImprimirExtratoCancelamento::Execute() {
  Dono().DoConfiguraExtratoSAT(Param(2), false);
  Dono().CarregarDadosVenda(Param(0));
  Dono().CarregarDadosCancelamento(Param(1));
  SAT().ImprimirExtratoCancelamento();
}

void TMetodoGerarImpressaoFiscalMFe::Execute() { ImprimirVenda(Dono(), Param(0), Param(1)); }

void TMetodoGerarPDFExtratoVenda::Execute() {
  Dono().DoConfiguraExtratoSAT("", true);
  Dono().CarregarDadosVenda(Param(0), Param(1));
  SAT().ImprimirExtrato();
  ResponderPDF(*this, Dono(), SAT().Extrato()->CFe()->AsXMLString());
}

void TMetodoGerarPDFExtratoCancelamento::Execute() {
  Dono().DoConfiguraExtratoSAT("", true);
  Dono().CarregarDadosVenda(Param(0), Param(2));
  Dono().CarregarDadosCancelamento(Param(1));
  SAT().ImprimirExtratoCancelamento();
  ResponderPDF(*this, Dono(), SAT().Extrato()->CFeCanc()->AsXMLString());
}

void TMetodoSetLogoMarca::Execute() {
  const std::string arquivo = Param(0);
  if (!vero::rtl::FileExists(arquivo)) throw Exception("Arquivo não encontrado.");
  auto* extrato = SAT().Extrato();
  if (extrato != nullptr) {
    if (auto* relatorio = dynamic_cast<vero::documents::sat::TVozuSATExtratoReportClass*>(extrato))
      relatorio->LogoVisible = true;
    extrato->PictureLogo().LoadFromFile(arquivo);
  }
  Config().DFe.Geral.LogoMarcaNFCeSAT = arquivo;
  Config().SalvarArquivo();
}

}  // namespace vero::monitor::sat
