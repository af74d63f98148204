// The clause builder for QUE: the object and infinitive of a verb (CW)
// become the subject and predicate of a subordinate clause that the
// rearrangement pass opens with QUE.
#pragma once

// CW the governing verb, WA the first subject (the verb's object), WP the
// new predicate (its infinitive). Leaves WA and WP as they were; result 0.
int lesnwcls();
