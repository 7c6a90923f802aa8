/*
 * Holds one cancellation and moves it between fields, XML text and file. Loading goes from
 * LoadFromFile through SetAsXMLString to the reader, which clears the model and fills it; saving
 * goes through AsXMLString, which generates when no text is held. XMLOriginal is the shared cache:
 * once it is filled, later edits to the fields don't show in AsXMLString until GerarXML runs again
 * or a clear empties it.
 */
#include "documents/sat/vknCFeCanc.h"

#include "documents/sat/vknCFeCancR.h"
#include "documents/sat/vknCFeCancW.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::sat {

void TCFeCanc::Clear() {
  infCFe.versao = 0;
  infCFe.ID.clear();
  infCFe.chCanc.clear();
  ide.cUF = 0;
  ide.mod = 0;
  ide.nserieSAT = 0;
  ide.numeroCaixa = 0;
  ide.CNPJ.clear();
  ide.signAC.clear();
  Emit = canc::TEmit();
  ClearSessao();
}

void TCFeCanc::ClearSessao() {
  XMLOriginal.clear();
  NomeArquivo.clear();
  ide.cNF = 0;
  ide.nCFe = 0;
  ide.DataHora = 0;
  ide.cDV = 0;
  ide.assinaturaQRCODE.clear();
  Dest = canc::TDest();
  Total = canc::TTotal();
  InfAdic.obsFisco.Clear();
  Signature.Clear();
}

std::string TCFeCanc::AsXMLString() { return XMLOriginal.empty() ? GerarXML(false) : XMLOriginal; }

void TCFeCanc::SetAsXMLString(const std::string& AXML) {
  TCFeCancR leitor(*this);
  leitor.Leitor().SetArquivo(AXML);
  leitor.LerXml();
  // Assigned after the reading, because LerXml clears the model and this text with it; it keeps
  // the caller's line breaks, not the normalized tags.
  XMLOriginal = AXML;
}

std::string TCFeCanc::GerarXML(bool ApenasTagsAplicacao) {
  TCFeCancW escritor(*this);
  auto& op = escritor.Gerador().Opcoes();
  op.RetirarAcentos = RetirarAcentos;
  op.RetirarEspacos = RetirarEspacos;
  op.IdentarXML = IdentarXML;
  op.TamanhoIdentacao = TamanhoIdentacao;
  escritor.GerarXml(ApenasTagsAplicacao);
  // A request generated here replaces any full text held, so AsXMLString then returns the request.
  XMLOriginal = escritor.Gerador().ArquivoFormatoXML();
  return XMLOriginal;
}

bool TCFeCanc::LoadFromFile(const std::string& AFileName) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(AFileName);
  SetAsXMLString(linhas.Text());
  NomeArquivo = AFileName;
  return true;
}

bool TCFeCanc::SaveToFile(const std::string& AFileName) {
  vero::foundation::GravarTextoArquivo(AFileName, AsXMLString(), false, false, false);
  NomeArquivo = AFileName;
  return true;
}

}  // namespace vero::documents::sat
